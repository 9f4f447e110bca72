/*
 * Moves units between bag stacks and a panel's slot, using the original stack object to find the
 * way back.
 */
#include "panels/slot_units.hpp"

#include <algorithm>

#include "world/int_conversion.hpp"

namespace game::slot_units {

void take_one(item& stack) { stack.num = add_clamped(stack.num, -1); }

void give_back(player& owner, const std::shared_ptr<item>& origin, int n) {
  if (!origin || n <= 0) return;
  const bool in_bag = std::find(owner.bag.begin(), owner.bag.end(), origin) != owner.bag.end();
  if (in_bag) {
    // A negative count is raised to 0 first, so returning 2 to a stack at -1 leaves 2.
    origin->num = add_clamped(std::max(origin->num, 0), n);
    return;
  }
  if (const auto same = item::find_item(owner.bag, origin->id, origin->item_Type, origin->rank)) {
    same->num = add_clamped(std::max(same->num, 0), n);
    return;
  }
  // The count is replaced, not added to.
  origin->num = n;
  owner.bag.push_back(origin);
}

}  // namespace game::slot_units
