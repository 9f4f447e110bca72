/*
 * Works out what a realm on one ladder is called, what limit and element it has, and how sword
 * intent grows within it. The ladder type chooses the names and the element, while the rank
 * chooses the stage thresholds and the caps. The owner is held weakly and reached through owner(),
 * so naming a realm or changing its intent needs an owner that is still alive.
 */
#include "world/jingjie.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "world/checked.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/player.hpp"

namespace game {

namespace {

using rank_names = std::array<const char*, 6>;

// The names of ranks 1 to 6 of a ladder.
const rank_names& ladder_names(team_type type) {
  static const rank_names fengu = {"烬火", "星火", "初炎", "熔炬", "煌辉", "圣焰"};
  static const rank_names shiyue = {"伏虫", "朽毒", "败明", "暗星", "蚀天", "无月"};
  static const rank_names wangui = {"入阴", "飞魂", "分魄", "化阴", "沐泉", "阴官"};
  static const rank_names hehuan = {"初欢", "绽蕊", "魅心", "刮骨", "摄魂", "夺魄"};
  static const rank_names jianyi = {"剑侍", "剑侠", "剑宗", "剑尊", "剑圣", "天剑"};
  static const rank_names common = {"黄阶", "下玄", "上玄", "地阶", "下天", "上天"};
  switch (type) {
    case team_type::fengu: return fengu;
    case team_type::shiyue: return shiyue;
    case team_type::wangui: return wangui;
    case team_type::hehuan: return hehuan;
    case team_type::jianyi: return jianyi;
    default: return common;
  }
}

// Ranks outside 2 to 6 read as rank 1 in names and stages.
int named_rank(int rank) { return rank >= 2 && rank <= 6 ? rank : 1; }

// Where the middle and the late stage of a rank begin.
std::pair<int, int> stage_thresholds(int rank) {
  // Each pair holds the first value of the middle stage and the first of the late one. For rank 3,
  // 849 is early, 850 middle and 1200 late.
  switch (named_rank(rank)) {
    case 2: return {225, 350};
    case 3: return {850, 1200};
    case 4: return {2000, 2500};
    case 5: return {4000, 5000};
    case 6: return {10000, 15000};
    default: return {35, 70};
  }
}

int sword_intent_cap(int rank) {
  switch (rank) {
    case 1: return 50;
    case 2: return 250;
    case 3: return 750;
    case 4: return 1500;
    case 5: return 3000;
    // Rank 6 takes its cap from here.
    default: return 10000;
  }
}

const std::array<const char*, 6> rank_suffix = {"(第一级境界)", "(第二级境界)", "(第三级境界)",
                                                "(第四级境界)", "(第五级境界)", "(第六级境界)"};

}  // namespace

jingjie::jingjie(team_type type, int rank, std::weak_ptr<player> master)
    : master(std::move(master)), rank(rank), type(type) {}

int jingjie::xianzhi_of_rank(int rank) {
  switch (rank) {
    case 1: return 100;
    case 2: return 500;
    case 3: return 1500;
    case 4: return 3000;
    case 5: return 6000;
    default: return 20000;
  }
}

player& jingjie::owner() const { return checked(master); }

std::string jingjie::get_jingjie_name() const {
  const int shown = named_rank(rank);
  const player& p = owner();
  // The better of the two powers sets the stage. A fengu owner at rank 3 with strength 900 and
  // body art 400 counts as 900, giving "初炎中期(第三级境界)".
  const int v = std::max(p.strength, p.body_art);
  const auto [middle, late] = stage_thresholds(rank);
  const char* stage = v < middle ? "前期" : v < late ? "中期" : "后期";
  const auto index = static_cast<std::size_t>(shown - 1);
  return std::string(ladder_names(type).at(index)) + stage + rank_suffix.at(index);
}

int jingjie::get_jingjie_xianzhi() const { return xianzhi_of_rank(rank); }

element jingjie::get_element() const {
  switch (type) {
    case team_type::fengu: return element::fire;
    case team_type::shiyue:
    case team_type::hehuan: return element::water;
    case team_type::wangui: return element::wood;
    case team_type::jianyi: return element::gold;
    default: return element::ground;
  }
}

// A ghost's level is read from its reward_money, and one exactly at the given level counts.
int jingjie::get_nagui_more_level_num(int level) const {
  return static_cast<int>(std::count_if(nagui_list.begin(), nagui_list.end(),
                                        [level](const auto& ghost) { return checked(ghost).reward_money >= level; }));
}

// Sets d to the number of tens the intent passes and changes the owner's body art by minus d. With
// 17 held and 25 gained, d starts at 2; the ones make 17 + 5 = 22, which reaches a further ten, so
// d becomes 3.
void jingjie::change_jianyi(int value, int& d) {
  d = value / 10;
  // One more when the ones of the gain carry the tens of the intent already held.
  if ((static_cast<std::int64_t>(jianyi) + value % 10) / 10 > jianyi / 10) d = add_clamped(d, 1);
  // This must follow the carry test, which needs the intent held before the gain.
  jianyi = add_clamped(jianyi, value);
  owner().change_body_art(-d);
  const int cap = sword_intent_cap(rank);
  // d was settled before this cap, so intent cut off here still counts in it. Landing exactly on
  // the cap shows no message.
  if (jianyi > cap) {
    jianyi = cap;
    live_game().update_small_tips("剑意受到境界限制已经不能再提升了", small_tips_type::character, true);
  }
}

}  // namespace game
