/*
 * Keeps at most one effect per event id and gathers the families' effects into a single shared
 * table.
 */
#include "events/event_effect_table.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "events/event_effect_families.hpp"

namespace game {

void event_effect_table::add(int id, event_effect effect) {
  // emplace leaves the first effect in place when the id is taken, so a clash throws instead of
  // silently replacing it.
  if (!effects_.emplace(id, std::move(effect)).second) {
    throw std::logic_error("two effects for event " + std::to_string(id));
  }
}

const event_effect* event_effect_table::find(int id) const {
  const auto found = effects_.find(id);
  return found == effects_.end() ? nullptr : &found->second;
}

const event_effect_table& event_effect_table::all() {
  // If a family throws while filling it, the static stays unset and the next call starts over.
  static const event_effect_table table = [] {
    event_effect_table families;
    add_flow_effects(families);
    add_text_event_effects(families);
    add_life_start_effects(families);
    add_schedule_effects(families);
    add_plain_delta_effects(families);
    add_technique_library_effects(families);
    add_battle_effects(families);
    return families;
  }();
  return table;
}

}  // namespace game
