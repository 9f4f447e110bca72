#pragma once

#include <string>

#include "world/item_rank.hpp"

namespace game {

// The colour tags that wrap ranked texts and the notices of traits and effects.
struct color_tool {
  // s in the colour of a rank; ranks without a colour of their own are grey.
  static std::string get_rank_color_string_hexadecimal_text(item_rank rank, const std::string& s);
  // s in the colour of trait and effect notices.
  static std::string get_tips_string(const std::string& s);
};

}  // namespace game
