#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/fresh_list.hpp"

namespace game {

struct item;
struct player;

// A craft of everyday life (alchemy, theft ...), raised by use; one text per level. The top level
// is one above the count of thresholds, and the content gives one text more than thresholds.
struct life_skill {
  int id = 0;
  std::string name;
  std::vector<std::string> info;
  int exp = 0;
  int level = 1;
  int use_exp = 0;
  int point = 0;
  std::vector<int> level_up_exp;

  // A fresh list of all life skills of the catalogue; the id is the list index.
  static catalogue::fresh_list<std::shared_ptr<life_skill>> get_life_skill_list();
  // Whether l holds a life skill with that id.
  static bool Contains(const std::vector<std::shared_ptr<life_skill>>& l, int id);
  // The first life skill of l with that id, or null.
  static std::shared_ptr<life_skill> find_skill(const std::vector<std::shared_ptr<life_skill>>& l, int id);
  // Learns life skill id at that level, or raises every known entry of it that stands lower.
  static void add_skill(player& c, int id, int level);

  // Experience for the owner p (trait 45 adds a fifth): at most one level per call, the surplus
  // kept; nothing at the top level.
  void add_exp(int e, const player& p);

  // Theft (life_skill_theft.cpp).
  // Whether p is worth robbing: a stealable stack with pieces, or money (a debt counts too).
  // Drops p's empty stacks first.
  static bool can_theft(player& p);
  // thief tries to rob target: true on success, with the money taken, the target's own stacks
  // picked (in l) and the pieces taken from each (in nums); the thief already holds the copies.
  // The caller takes the pieces off the target's stacks.
  static bool theft(player& thief, player& target, std::vector<std::shared_ptr<item>>& l, std::vector<int>& nums,
                    int& money);
};
LIFESIM_RECORD(life_skill, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(info), LIFESIM_FIELD(exp),
               LIFESIM_FIELD(level), LIFESIM_FIELD(use_exp), LIFESIM_FIELD(point), LIFESIM_FIELD(level_up_exp))

}  // namespace game
