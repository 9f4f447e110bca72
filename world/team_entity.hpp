#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"
#include "world/team_type.hpp"

namespace game {

// The goodwill of one sect towards the player.
// TODO(stub): the goodwill rules (get_team_heart_value, change_team_heart_value) come with the sects.
struct team_entity {
  team_type type = team_type::none;
  int heart_value = 0;

  team_entity() = default;
  explicit team_entity(team_type type) : type(type) {}
};
LIFESIM_RECORD(team_entity, LIFESIM_FIELD(type), LIFESIM_FIELD(heart_value))

}  // namespace game
