#pragma once

namespace game {

class event_effect_table;

// One function per family of events, each in its own file; event_effect_table::all calls them
// all. A new family declares its function here and adds it to that list.

// Flow events that rewrite their own text or answers (flow_events.cpp).
void add_flow_effects(event_effect_table& table);
// The text-only follow-up 300 (text_event.cpp).
void add_text_event_effects(event_effect_table& table);
// The openings of a life, its introduction, the flower omen across lives and the pill for unspent
// trait points (life_start_events.cpp).
void add_life_start_effects(event_effect_table& table);
// Pool edits, timers and storyline flags (schedule_events.cpp).
void add_schedule_effects(event_effect_table& table);
// The story events that only change the player's values, as one table (plain_delta_events.cpp).
void add_plain_delta_effects(event_effect_table& table);
// The pages of the technique library (technique_library_events.cpp).
void add_technique_library_effects(event_effect_table& table);
// The events that prepare battles, the outcome, kill and spare, and the flight (battle_events.cpp).
void add_battle_effects(event_effect_table& table);

}  // namespace game
