/*
 * Keeps the goodwill of sects in the world state's list. Changes and queries look the sect up
 * there, so one that team_start leaves out, such as tianting, takes no change and reads as 0.
 */
#include "world/team_entity.hpp"

#include <algorithm>

#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {

namespace {

team_entity* entry_of(team_type t) {
  auto& entities = world_state().team_entitys;
  const auto found = std::find_if(entities.begin(), entities.end(), [t](const team_entity& e) { return e.type == t; });
  // Points into the vector, so it is valid only until entries are added or removed.
  return found == entities.end() ? nullptr : &*found;
}

}  // namespace

void team_entity::team_start() {
  auto& entities = world_state().team_entitys;
  // Cleared first, so another start resets goodwill instead of adding second entries.
  entities.clear();
  for (team_type t : {team_type::jianyi, team_type::wangui, team_type::fengu, team_type::shanhai, team_type::hehuan,
                      team_type::shiyue}) {
    entities.emplace_back(t);
  }
}

void team_entity::change_team_heart_value(team_type t, int value) {
  if (team_entity* entry = entry_of(t)) entry->heart_value = add_clamped(entry->heart_value, value);
}

int team_entity::get_team_heart_value(team_type t) {
  const team_entity* entry = entry_of(t);
  return entry == nullptr ? 0 : entry->heart_value;
}

}  // namespace game
