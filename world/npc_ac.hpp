#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

// One entry of a character's action list for its season turn, with its cooldown and priority.
struct npc_ac {
  int id = 0;
  int cd = 0;
  int need_cd = 0;
  int run_level = 0;

  npc_ac() = default;
  npc_ac(int id, int need_cd, int run_level) : id(id), need_cd(need_cd), run_level(run_level) {}
};
LIFESIM_RECORD(npc_ac, LIFESIM_FIELD(id), LIFESIM_FIELD(cd), LIFESIM_FIELD(need_cd), LIFESIM_FIELD(run_level))

}  // namespace game
