/*
 * Fills the shared effect table and then the answer binders, family by family, the first time it
 * is called.
 */
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"

namespace game {

void install_event_effects() {
  // The initializer of a static local runs once, even with concurrent callers, so repeated calls
  // register nothing twice. Should a family throw, the next call starts again from the first.
  static const bool installed = [] {
    event_effect_table& effects = event_effect_table::all();
    add_flow_effects(effects);
    add_text_event_effects(effects);
    add_life_start_effects(effects);
    add_schedule_effects(effects);
    add_plain_delta_effects(effects);
    add_technique_library_effects(effects);
    add_martial_hall_effects(effects);
    add_cultivation_effects(effects);
    add_gift_effects(effects);
    add_battle_effects(effects);
    add_godhood_effects(effects);
    add_sect_task_effects(effects);
    add_sect_life_effects(effects);
    add_exploration_effects(effects);
    add_trade_effects(effects);
    add_partner_effects(effects);
    add_story_arc_effects(effects);
    answer_binders& answers = all_answer_binders();
    add_choice_answer_binders(answers);
    add_service_answer_binders(answers);
    add_learning_answer_binders(answers);
    return true;
  }();
  // Reads the flag so that it does not count as an unused variable.
  static_cast<void>(installed);
}

}  // namespace game
