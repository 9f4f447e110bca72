#pragma once

#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/team_type.hpp"

namespace game {

// A character's membership of a sect: rank, contribution and the counters each sect keeps.
struct team {
  // The number of ghost kinds a wangui member can summon.
  static constexpr int gui_type_num = 4;
  // The spirit materials that lure gu insects in the refining table.
  static const std::vector<int> guyin_list;
  // The spirit materials that are poison insects.
  static const std::vector<int> duchong;

  team_type teamtype = team_type::none;
  int rank = 0;
  int gongxian = 0;
  int shanhaisi_gongji = 0;
  int shanhaisi_zhiwei = 1;
  int fengujiao_gongfeng_timer = 0;
  bool first_rank_greater_six = false;
  int tianjie = 0;
  int xianghuo = 0;
  int zhaogui_level = 1;

  team() = default;
  explicit team(team_type type) : teamtype(type) {}
};
LIFESIM_RECORD(team, LIFESIM_FIELD(teamtype), LIFESIM_FIELD(rank), LIFESIM_FIELD(gongxian),
               LIFESIM_FIELD(shanhaisi_gongji), LIFESIM_FIELD(shanhaisi_zhiwei), LIFESIM_FIELD(fengujiao_gongfeng_timer),
               LIFESIM_FIELD(first_rank_greater_six), LIFESIM_FIELD(tianjie), LIFESIM_FIELD(xianghuo),
               LIFESIM_FIELD(zhaogui_level))

}  // namespace game
