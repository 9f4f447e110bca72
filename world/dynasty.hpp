#pragma once

#include <string>
#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

struct player;

// The era calendar of the empire: which era it is and how far into it.
// TODO(stub): the yearly step with its amnesties (dynasty_year_process) comes with the calendar.
struct dynasty {
  int index = 0;
  int year = 0;
  int next_dashe_year = 0;

  // The date text: the era's name and year ("元嘉元年"), or after ascension "第{0}年" of p's age.
  // An era index past the last is set back to the last.
  std::string get_dynasty_name_time(bool is_chengxian, const player& p);
};
LIFESIM_RECORD(dynasty, LIFESIM_FIELD(index), LIFESIM_FIELD(year), LIFESIM_FIELD(next_dashe_year))

}  // namespace game
