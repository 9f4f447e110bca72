#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"

namespace game {

struct player;

// The era calendar of the empire: which era it is, how far into it, and how long until the next
// amnesty (0 while none is drawn).
struct dynasty {
  // The reasons the throne gives for an amnesty.
  static const std::vector<std::string> dashe_pool;

  int index = 0;
  int year = 0;
  int next_dashe_year = 0;

  // The yearly step until the main player ascends: the era moves on when its years are full,
  // and an amnesty lowers the main player's bounty every two to five years.
  void dynasty_year_process();
  // One amnesty reason drawn from dashe_pool.
  std::string get_dashe_name() const;

  // The date text: the era's name and year ("元嘉元年"), or after ascension "第{0}年" of p's age.
  // An era index past the last is set back to the last.
  std::string get_dynasty_name_time(bool is_chengxian, const player& p);
  // The same text written onto the end of `out`.
  void append_dynasty_name_time(std::string& out, bool is_chengxian, const player& p);
};
LIFESIM_RECORD(dynasty, LIFESIM_FIELD(index), LIFESIM_FIELD(year), LIFESIM_FIELD(next_dashe_year))

}  // namespace game
