#pragma once

#include "world/player.hpp"
#include "world/value_change.hpp"

namespace game {

// Makes one plain change of the player's values, as a story event or a fight outcome writes it.
// A word outside value_change_words throws.
void apply_value_change(const value_change& change, player& hero);

}  // namespace game
