#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/asset_text.hpp"
#include "world/fresh_list.hpp"

namespace game {

// A trait combination as the handbook lists it: the traits that form it and what it does.
struct combo_handbook_class {
  int id = 0;
  std::string name;
  std::string combo;
  std::string info;

  // The handbook entries that a handbook asset holds.
  static catalogue::fresh_list<combo_handbook_class> process_combo_handbook_class_data(const asset_text& text);
};
LIFESIM_RECORD(combo_handbook_class, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(combo), LIFESIM_FIELD(info))

}  // namespace game
