/*
 * Puts colour tags around a text, which itself goes in unchanged.
 */
#include "world/color_tool.hpp"

namespace game {

std::string color_tool::get_rank_color_string_hexadecimal_text(item_rank rank, const std::string& s) {
  // Grey stays for ranks without a case below, so the closing tag has an opening one for them too.
  const char* open = "<color=#84837F>";
  switch (rank) {
    case item_rank::green: open = "<color=#6cc96e>"; break;
    case item_rank::blue: open = "<color=#859dc2>"; break;
    case item_rank::pink: open = "<color=#e19ab0>"; break;
    case item_rank::red: open = "<color=#e48572>"; break;
    default: break;
  }
  return open + s + "</color>";
}

std::string color_tool::get_tips_string(const std::string& s) { return "<color=#87B549>" + s + "</color>"; }

}  // namespace game
