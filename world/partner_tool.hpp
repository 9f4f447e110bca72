#pragma once

namespace game {

// The player's partners, as the game screen keeps them.
// TODO(stub): creating partners, their heart events and lookups by id come with the partners.
struct partner_tool {
  // Whether a partner with this id is among the game screen's partners.
  static bool check_contains_partner(int id);
  // The first partner with this id leaves the party; partner 2 takes her trace at place 5 with her.
  // The character panels close.
  static void remove_partner(int id);
};

}  // namespace game
