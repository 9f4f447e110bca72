#pragma once

#include <vector>

namespace game {

struct special_value;

// The ordinary events an exploration draws its chain from, in the order they are offered.
const std::vector<int>& exploration_candidates();

// Builds one exploration chain and appends it to the world's event queue: 3, 6 or 9 events for
// level 0 (a season), 1 (half a year) and 2 (a year). A year may bring one special event of the
// world's own list (it takes two places), the monster ambush may take one place, and the rest are
// ordinary events drawn without repeats while any are left. The chain is shuffled so that no event
// stays where it was drawn. The places the player stands at count the time spent searching them.
void tanxian_creat(special_value& sp, int level);

}  // namespace game
