/*
 * Builds the log date from the shared world state: the dynasty writes its part first, then a space
 * and the season word follow.
 */
#include "world/time_tool.hpp"

#include "world/running_life.hpp"
#include "world/player.hpp"
#include "world/season.hpp"
#include "world/special_value.hpp"

namespace game {

std::string time_tool::get_now_time_string() {
  // Starts empty, so the result holds the date alone.
  std::string text;
  append_now_time(text);
  return text;
}

void time_tool::append_now_time(std::string& out) {
  special_value& sp = world_state();
  sp.now_dynasty.append_dynasty_name_time(out, sp.is_chengxian, main_player());
  out += ' ';
  out += season::season_word(sp.season);
}

}  // namespace game
