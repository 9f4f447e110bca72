#include "world/time_tool.hpp"

#include "world/running_life.hpp"
#include "world/player.hpp"
#include "world/season.hpp"
#include "world/special_value.hpp"

namespace game {

std::string time_tool::get_now_time_string() {
  special_value& sp = world_state();
  return sp.now_dynasty.get_dynasty_name_time(sp.is_chengxian, main_player()) + " " +
         season::get_season_name(sp.season);
}

}  // namespace game
