#pragma once

#include "world/player.hpp"

namespace game {

// The soul fragments that a life earns when it ends: from the age, the power and the body art,
// between 0 and 300, a fifth more for a doll, then the bought end-of-life bonus (rebirth level 3,
// `reward_level`), all in single precision as the game has always paid it. A life under the special
// name earns nothing.
int life_reward(const player& p, bool is_special_name, int reward_level);

}  // namespace game
