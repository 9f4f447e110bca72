#pragma once

#include <memory>

namespace game {

struct npc;

// The player's partners, as the game screen keeps them: the five named ones, lookups, and the
// events their hearts hold.
struct partner_tool {
  // Makes named partner 1, 2, 3, 4 or 7 (any other id: a plain partner) and appends it to the
  // partners. It does not look for one already there: callers that must not add a second ask
  // check_contains_partner first.
  static void add_partner(int id);
  // The first partner who is the player's spouse, or null.
  static std::shared_ptr<npc> get_wife();
  // Whether one of the partners is the player's spouse.
  static bool is_marry();
  // The first partner with this id, or null.
  static std::shared_ptr<npc> find_partner_by_id(int id);
  // Whether a partner with this id is among the game screen's partners.
  static bool check_contains_partner(int id);
  // The first partner with this id leaves the party; partner 2 takes her trace at place 5 with her.
  // The character panels close.
  static void remove_partner(int id);
  // Queues at most one of pr's heart events: the threshold nearest zero that the heart has reached.
  static void check_heart_value_event(npc& pr);
};

}  // namespace game
