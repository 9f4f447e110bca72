#pragma once

#include <string>
#include <type_traits>

#include "world/json/record_layout.hpp"
#include "world/nature_disaster_type.hpp"

namespace game {

// The running world disaster: a monster that plagues a region for some years, which the player may
// take the shanhai bureau's task against (and be cursed for failing).
struct nature_disaster {
  int now_year = 0;
  int max_year = 0;
  float monster_hp = 0.0f;
  float monster_max_hp = 0.0f;
  std::string name;
  std::string place;
  bool is_task = false;
  int fight_id = 0;
  nature_disaster_type type = nature_disaster_type::none;

  // The yearly step, once the main player is past 40: a kind from the world state's pool starts
  // a disaster, a running one counts its years, and at its last year it ends.
  static void process_world_nature_disaster();
};
LIFESIM_RECORD(nature_disaster, LIFESIM_FIELD(now_year), LIFESIM_FIELD(max_year), LIFESIM_FIELD(monster_hp),
               LIFESIM_FIELD(monster_max_hp), LIFESIM_FIELD(name), LIFESIM_FIELD(place), LIFESIM_FIELD(is_task),
               LIFESIM_FIELD(fight_id), LIFESIM_FIELD(type))

}  // namespace game
