#pragma once

namespace game {

class event_effect_table;

// One function per family of events, each in its own file; event_effect_table::all calls them
// all. A new family declares its function here and adds it to that list.

// Flow events that rewrite their own text or answers (flow_events.cpp).
void add_flow_effects(event_effect_table& table);
// The text-only follow-up 300 (text_event.cpp).
void add_text_event_effects(event_effect_table& table);
// The events that prepare battles, the outcome, kill and spare, and the flight (battle_events.cpp).
void add_battle_effects(event_effect_table& table);

}  // namespace game
