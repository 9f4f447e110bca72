#pragma once

#include "life/answer_handlers.hpp"

namespace game {

class event_effect_table;

// One function per family of events, each in its own file; install_event_effects calls them
// all. A new family declares its function here and adds it to that list.

// Registers every family's effects and answer binders into the tables the event panels read,
// once; a later call does nothing. The game scene calls it when it is built.
void install_event_effects();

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
// The martial hall: the weapon classes it teaches and the one learnt (martial_hall_events.cpp).
void add_martial_hall_effects(event_effect_table& table);
// Gifts, the technique library's set-up and learning, the inner core, training, gathering,
// forgetting and the immortal's gift (cultivation_events.cpp).
void add_cultivation_effects(event_effect_table& table);
// The gift a character takes from the player (gift_events.cpp).
void add_gift_effects(event_effect_table& table);
// The events that prepare battles, the outcome, kill and spare, and the flight (battle_events.cpp).
void add_battle_effects(event_effect_table& table);
// Death, the life of a god, the summoning and melding of ghosts, the endings (godhood_events.cpp).
// It comes after the battles: the summoning takes over the preparing of its own fight.
void add_godhood_effects(event_effect_table& table);
// The sect's task board, delivering and abandoning, the bureau's ordinary task, and the
// breakthroughs of free cultivators and of sect members (sect_task_events.cpp).
void add_sect_task_effects(event_effect_table& table);
// A sect's daily life: shops, library, gu box, the bureau, the fengu offerings, the wangui chores,
// the hehuan practice and the jianyi lectures (sect_life_events.cpp). It comes after the battles:
// the fengu hunt words its own fight.
void add_sect_life_effects(event_effect_table& table);

// The luck roll's finds, exploration and its chain, gathering, the kun's carcass and the place
// events that open places (exploration_events.cpp).
void add_exploration_effects(event_effect_table& table);
// The auction, the gambling house, the cloud city's shops, the sword plaques and the disaster's
// reward (trade_events.cpp).
void add_trade_effects(event_effect_table& table);

// The partners' lives and the arcs of the mermaid and the fairy (partner_events.cpp).
void add_partner_effects(event_effect_table& table);
// The doll girl, bandits, soldiers, trials and the old madman (story_arc_events.cpp). It comes
// after the battles: the report on the doll girl takes over the preparing of its own fight.
void add_story_arc_effects(event_effect_table& table);

// Answers that only note the player's pick for the event that follows (answer_choice_handlers.cpp).
void add_choice_answer_binders(answer_binders& binders);
// Answers that pay for a small service and queue what it gave (answer_service_handlers.cpp).
void add_service_answer_binders(answer_binders& binders);
// Answers that teach: the sect library and the pages of the technique library
// (answer_learning_handlers.cpp).
void add_learning_answer_binders(answer_binders& binders);

}  // namespace game
