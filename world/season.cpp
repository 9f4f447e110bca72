/*
 * Both lookups share one switch, so the owning string and the view cannot differ.
 */
#include "world/season.hpp"

namespace game {

std::string season::get_season_name(int s) { return std::string(season_word(s)); }

std::string_view season::season_word(int s) {
  switch (s) {
    case 1: return "夏";
    case 2: return "秋";
    case 3: return "冬";
    default: return "春";
  }
}

}  // namespace game
