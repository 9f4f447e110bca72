#pragma once

#include <memory>

#include "world/item.hpp"
#include "world/player.hpp"

namespace game::slot_units {

// A unit put into a panel's slot leaves its bag stack at once and comes back to that same stack
// when the slot is emptied, changed or the panel is closed: never lost, never to another kind.

// Takes one unit from the stack.
void take_one(item& stack);
// Gives n units back to the stack they came from. A stack that has since left the bag (emptied
// and dropped) gives them to the first stack of the bag of its id, kind and rank, or else comes
// back into the bag itself.
void give_back(player& owner, const std::shared_ptr<item>& origin, int n);

}  // namespace game::slot_units
