#pragma once

#include <string>
#include <type_traits>
#include <utility>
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

  // The entrance test of a sect for the main player: a notice and a log line, and on success the
  // player joins. Sects that only events let in are not tested here.
  static void check_add_team(team_type type);
  // Fills the pool of sect tasks still to offer with every index of the sect's task list; the
  // pool is not emptied first.
  static void restart_task(team_type t);

  // Rank changes; a fengu member owes an offering every five years while his rank is above 0.
  void change_rank(int value);
  // Shanhai merit: it sets the rank and the post (1 to 3), and a post that moves queues its event.
  void change_shanhaisi_gongji(int value);
  // Fengu yuanli of the main player's fengu realm, which also gives five power per point.
  void change_fengujiao_yuanli(int value);
  // Incense, which sets the heavenly rank; a war god turns a tenth of the whole into body art.
  void change_xianghuo(int value);
  // Pays (type 0) or only shows the shanhai salary of t's post; fills #zhiwei# and #fenglu# of s.
  std::string shanhaisi_fenglu_replace(const std::string& s, const team& t, int type) const;

  // Words.
  static std::string get_team_name(team_type type);
  std::string get_shanhaisi_zhiwei_name() const;
  std::string get_zhaogui_zhen_name() const;
  // The rank word of a ghost's level.
  static std::string get_guizu_rank_name(int level);
  // A ghost kind's name and the text of its sacrifice.
  static std::pair<std::string, std::string> get_gui_name(int kind);
  // The word of a task's reward kind; ordinary tasks pass `none`.
  static std::string get_task_reward_name(int kind, team_type t);
};
LIFESIM_RECORD(team, LIFESIM_FIELD(teamtype), LIFESIM_FIELD(rank), LIFESIM_FIELD(gongxian),
               LIFESIM_FIELD(shanhaisi_gongji), LIFESIM_FIELD(shanhaisi_zhiwei), LIFESIM_FIELD(fengujiao_gongfeng_timer),
               LIFESIM_FIELD(first_rank_greater_six), LIFESIM_FIELD(tianjie), LIFESIM_FIELD(xianghuo),
               LIFESIM_FIELD(zhaogui_level))

}  // namespace game
