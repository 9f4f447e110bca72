#pragma once

#include <string>

namespace game {

// The date as the characters' logs write it.
struct time_tool {
  // The era year and the season word of the running life, e.g. "元嘉元年 春".
  static std::string get_now_time_string();
  // The same text written onto the end of `out`.
  static void append_now_time(std::string& out);
};

}  // namespace game
