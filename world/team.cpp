/*
 * Applies changes to a sect membership, carries their effects into the running life, and gives the
 * words for sects, posts, ghosts and rewards. A change method updates its counter first and works
 * out what depends on it from the new value. The effects then go to the world state as queued or
 * timed events, or to the main player as power or body art.
 */
#include "world/team.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/god_type.hpp"
#include "world/ids/event.hpp"
#include "world/int_conversion.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/task.hpp"
#include "world/text_format.hpp"
#include "world/timing_event.hpp"

namespace game {

const std::vector<int> team::guyin_list = {40, 41, 42, 43};
const std::vector<int> team::duchong = {33, 34, 35, 36, 37, 38, 39};

namespace {

// Years between two offerings that a fengu member owes.
constexpr int fengu_gongfeng_years = 5;

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The shanhai post of a merit band v (merit / 10): post 4 is never reached by merit.
int zhiwei_of(int v) {
  // Merit 39 is band 3 and post 1, 40 is band 4 and post 2, 139 is still post 2, and 140 is post
  // 3.
  if (v <= 3) return 1;
  if (v <= 13) return 2;
  return 3;
}

}  // namespace

void team::restart_task(team_type t) {
  const auto tasks = task::get_zongmen_task_list(t);
  if (!tasks) return;
  std::vector<int>& pool = world_state().team_task_pool;
  // The pool holds positions in the sect's list, not tasks, so an entry has a meaning only
  // together with that list.
  for (std::size_t index = 0; index < tasks->size(); ++index) pool.push_back(static_cast<int>(index));
}

void team::change_rank(int value) {
  rank = add_clamped(rank, value);
  if (teamtype != team_type::fengu) return;
  special_value& sp = world_state();
  if (rank <= 0) {
    // Clears a running timer as well as a queued offering, since nothing is owed at rank 0 or
    // below.
    sp.remove_event(ids::event::fengu_gongfeng);
  } else {
    // Any change that leaves the rank above 0 restarts the five years: the old timer goes before a
    // new one is set, so timers do not pile up. While an offering already waits in the queue, no
    // timer is set beside it.
    timing_event::remove_event_by_id(sp.timing_list, ids::event::fengu_gongfeng);
    if (!contains(sp.next_event, ids::event::fengu_gongfeng)) {
      sp.timing_list.push_back(std::make_shared<timing_event>(ids::event::fengu_gongfeng, fengu_gongfeng_years));
    }
  }
  // The flag stays set, so falling below 6 and rising again does not queue the event a second
  // time.
  if (rank >= 6 && !first_rank_greater_six) {
    first_rank_greater_six = true;
    sp.next_event.push_back(ids::event::fengu_rank_six);
  }
}

void team::change_shanhaisi_gongji(int value) {
  shanhaisi_gongji = add_clamped(shanhaisi_gongji, value);
  // Merit 45 gives v = 4, hence rank 5 and post 2.
  const int v = shanhaisi_gongji / 10;
  rank = add_clamped(v, 1);
  const int post = zhiwei_of(v);
  // Both tests need the old post, so it is overwritten last. A jump from post 1 to 3 queues one
  // event, not two.
  if (post > shanhaisi_zhiwei) world_state().next_event.push_back(ids::event::shanhai_zhiwei_sheng);
  if (post < shanhaisi_zhiwei) world_state().next_event.push_back(ids::event::shanhai_zhiwei_jiang);
  shanhaisi_zhiwei = post;
}

void team::change_fengujiao_yuanli(int value) {
  player& p = main_player();
  // Only a fengu member holds yuanli: anyone else is a caller's mistake, reported as such.
  jingjie& realm = checked(p.find_jingjie(team_type::fengu));
  realm.fengujiao_yuanli = add_clamped(realm.fengujiao_yuanli, value);
  // Widened before the multiplication, so a large value is clamped instead of overflowing int.
  p.element_add(clamp_to_int(static_cast<std::int64_t>(value) * 5), element::physical);
}

void team::change_xianghuo(int value) {
  xianghuo = add_clamped(xianghuo, value);
  // Incense 57 gives 5; from 100 on the result stays at 9.
  tianjie = xianghuo < 100 ? xianghuo / 10 : 9;
  if (world_state().now_god_type != god_type::wushen) return;
  // A tenth of the whole incense, not of the change, at every change.
  const int gained = truncate_to_int(static_cast<float>(xianghuo) * 0.1f);
  main_player().change_body_art(gained);
  live_game().update_small_tips(
      color_tool::get_tips_string(compose("触发武神效果:香火的10%转化为体术(体术+{0})", {std::to_string(gained)})),
      small_tips_type::character, true);
}

std::string team::shanhaisi_fenglu_replace(const std::string& s, const team& t, int type) const {
  int salary = 0;
  switch (t.shanhaisi_zhiwei) {
    case 1: salary = 5; break;
    case 2: salary = 15; break;
    case 3: salary = 35; break;
    case 4: salary = 50; break;
    default: break;
  }
  // Other types fill in the same figures without moving money. A post outside 1 to 4 has a salary
  // of 0.
  if (type == 0) main_player().change_money(salary);
  return replace_all(replace_all(s, "#zhiwei#", get_shanhaisi_zhiwei_name()), "#fenglu#", std::to_string(salary));
}

std::string team::get_team_name(team_type type) {
  switch (type) {
    case team_type::fengu: return "焚谷教";
    case team_type::shanhai: return "山海司";
    case team_type::shiyue: return "蚀月谷";
    case team_type::tianting: return "天庭";
    case team_type::wangui: return "万鬼宗";
    case team_type::hehuan: return "合欢坊";
    case team_type::jianyi: return "剑一阁";
    default: return "无";
  }
}

std::string team::get_shanhaisi_zhiwei_name() const {
  switch (shanhaisi_zhiwei) {
    case 2: return "除魔卫";
    case 3: return "八卦卫";
    case 4: return "四象卫";
    default: return "斩妖卫";
  }
}

std::string team::get_zhaogui_zhen_name() const {
  switch (zhaogui_level) {
    case 2: return "魇鬼阵";
    case 3: return "万魂阵";
    default: return "招鬼阵";
  }
}

std::string team::get_guizu_rank_name(int level) {
  switch (level) {
    case 2: return "鬼首";
    case 3: return "鬼将";
    case 4: return "鬼王";
    case 5: return "鬼帝";
    default: return "小鬼";
  }
}

std::pair<std::string, std::string> team::get_gui_name(int kind) {
  switch (kind) {
    case 1: return {"蚀体鬼", "牺牲自己降低敌人的体术攻击,根据品类减少4-20%当前攻击"};
    case 2: return {"散炁鬼", "牺牲自己降低敌人的元炁防御,根据品类减少4-20%当前防御"};
    case 3: return {"破甲鬼", "牺牲自己降低敌人的体术防御,根据品类减少4-20%当前防御"};
    default: return {"食炁鬼", "牺牲自己降低敌人的元炁攻击,根据品类减少4-20%当前攻击"};
  }
}

std::string team::get_task_reward_name(int kind, team_type t) {
  switch (t) {
    case team_type::wangui:
    case team_type::hehuan: return "贡献";
    case team_type::shanhai: return kind == 2 ? "功绩" : "贡献";
    case team_type::fengu: return kind == 2 ? "愿力" : "贡献";
    // Ordinary tasks, and sects without words of their own, go on to the switch below.
    default: break;
  }
  switch (kind) {
    case 2: return "上品纳灵丹";
    case 3: return "迷失森林深处地图";
    default: return "财富";
  }
}

}  // namespace game
