#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "world/buff_type.hpp"
#include "world/json/record_layout.hpp"
#include "world/fresh_list.hpp"

namespace game {

// A status effect on a character, counted down in seasons.
struct buff {
  int id = 0;
  int year = 0;
  int add_year = 0;
  std::string name;
  std::string info;
  bool is_update = false;
  int value1 = 0;
  int value2 = 0;
  buff_type buff_Type = buff_type::none;

  // A fresh list of all buffs of the catalogue; the id is the list index.
  static catalogue::fresh_list<std::shared_ptr<buff>> get_buff_list();
};
LIFESIM_RECORD(buff, LIFESIM_FIELD(id), LIFESIM_FIELD(year), LIFESIM_FIELD(add_year), LIFESIM_FIELD(name),
               LIFESIM_FIELD(info), LIFESIM_FIELD(is_update), LIFESIM_FIELD(value1), LIFESIM_FIELD(value2),
               LIFESIM_FIELD(buff_Type))

}  // namespace game
