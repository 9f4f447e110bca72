#pragma once

namespace game {

// The player's partners, as the game screen keeps them.
// TODO(stub): creating, finding and removing partners come with the partners.
struct partner_tool {
  // Whether a partner with this id is among the game screen's partners.
  static bool check_contains_partner(int id);
};

}  // namespace game
