#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/element.hpp"
#include "world/json/record_layout.hpp"
#include "world/fresh_list.hpp"
#include "world/value_change.hpp"

namespace game {

// What a won fight against an enemy comes to: the text added to the outcome and the changes
// made, in the order of the rows. A row holds when the enemy's name, with the words before it
// unless `in_name_alone`, holds `enemy`, and its conditions hold.
struct fight_outcome {
  std::string enemy;
  bool in_name_alone = false;
  // True: only when the enemy is killed; false: only when spared; null: either way.
  std::optional<bool> kill;
  // Only while 焚谷教's leader of the incense is (true) or is not (false) the player's doing.
  std::optional<bool> badao_xiangzhu;
  std::string text;
  std::vector<value_change> changes;
  // A guardian killed: it leaves the pool of the four, and when it was the last the end of the
  // guardians is queued.
  std::optional<element> guardian;

  // A fresh list of the rows, in the order they are tried.
  static catalogue::fresh_list<fight_outcome> get_list();
};
LIFESIM_RECORD(fight_outcome, LIFESIM_FIELD(enemy), LIFESIM_FIELD(in_name_alone), LIFESIM_FIELD(kill),
               LIFESIM_FIELD(badao_xiangzhu), LIFESIM_FIELD(text), LIFESIM_FIELD(changes), LIFESIM_FIELD(guardian))

}  // namespace game
