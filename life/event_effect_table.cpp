/*
 * Stores one callable per event id in a single shared map and hands out pointers into it.
 */
#include "life/event_effect_table.hpp"

#include <stdexcept>
#include <string>
#include <utility>


namespace game {

void event_effect_table::add(int id, event_effect effect) {
  if (!effects_.emplace(id, std::move(effect)).second) {
    // emplace keeps the entry already there, so the first effect stays in force when this throws.
    throw std::logic_error("two effects for event " + std::to_string(id));
  }
}

void event_effect_table::replace(int id, event_effect effect) { effects_[id] = std::move(effect); }

const event_effect* event_effect_table::find(int id) const {
  const auto found = effects_.find(id);
  // Points into the map's node, so adding other ids later leaves it valid.
  return found == effects_.end() ? nullptr : &found->second;
}

std::vector<int> event_effect_table::ids() const {
  std::vector<int> listed;
  listed.reserve(effects_.size());
  for (const auto& [id, effect] : effects_) listed.push_back(id);
  return listed;
}

event_effect_table& event_effect_table::all() {
  static event_effect_table table;
  return table;
}

}  // namespace game
