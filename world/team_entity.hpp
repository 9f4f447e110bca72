#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"
#include "world/team_type.hpp"

namespace game {

// The goodwill of one sect towards the player. The world state's list holds one entry per sect
// that keeps goodwill; the rules below work on that list.
struct team_entity {
  team_type type = team_type::none;
  int heart_value = 0;

  team_entity() = default;
  explicit team_entity(team_type type) : type(type) {}

  // A new life's list: goodwill 0 for jianyi, wangui, fengu, shanhai, hehuan and shiyue.
  static void team_start();
  // Adds to the goodwill of sect t, without cap or floor; nothing for a sect without an entry.
  static void change_team_heart_value(team_type t, int value);
  // The goodwill of sect t; 0 for a sect without an entry.
  static int get_team_heart_value(team_type t);
};
LIFESIM_RECORD(team_entity, LIFESIM_FIELD(type), LIFESIM_FIELD(heart_value))

}  // namespace game
