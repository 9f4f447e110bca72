#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/asset_text.hpp"
#include "world/fresh_list.hpp"

namespace game {

// An achievement or ending as the handbook lists it.
struct achievement_handbook_class {
  int id = 0;
  std::string name;
  std::string info;

  // The handbook entries that a handbook asset holds.
  static catalogue::fresh_list<achievement_handbook_class> process_achievement_handbook_class_data(const asset_text& text);
};
LIFESIM_RECORD(achievement_handbook_class, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(info))

}  // namespace game
