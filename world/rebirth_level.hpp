#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/fresh_list.hpp"

namespace game {

// A lasting bonus bought with soul fragments, level by level: one price and one text per level.
struct rebirth_level {
  std::string name;
  std::vector<int> money;
  std::vector<std::string> info;

  // A fresh list of all rebirth levels, in the order of their asset.
  static catalogue::fresh_list<rebirth_level> get_list();
};
LIFESIM_RECORD(rebirth_level, LIFESIM_FIELD(name), LIFESIM_FIELD(money), LIFESIM_FIELD(info))

}  // namespace game
