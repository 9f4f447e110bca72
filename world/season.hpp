#pragma once

#include <string>
#include <string_view>

namespace game {

// The seasons of the year, 0 spring to 3 winter.
struct season {
  // The season's word: 1 夏, 2 秋, 3 冬, any other value 春.
  static std::string get_season_name(int s);
  // The same word, without a string of its own.
  static std::string_view season_word(int s);
};

}  // namespace game
