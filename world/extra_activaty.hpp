#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/fresh_list.hpp"

namespace game {

// An activity that play can make available at every place: its caption, event and cost.
struct extra_activaty {
  int id = 0;
  std::string name;
  std::string info;
  int add_event = 0;
  int point = 0;

  // A fresh list of all extra activities; the id is the list index.
  static catalogue::fresh_list<extra_activaty> get_extra_activaty_list();
};
LIFESIM_RECORD(extra_activaty, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(info),
               LIFESIM_FIELD(add_event), LIFESIM_FIELD(point))

}  // namespace game
