#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "world/event_acdata.hpp"
#include "world/favorite_gift.hpp"
#include "world/gift_type.hpp"
#include "world/json/record_layout.hpp"
#include "world/npc_ac.hpp"
#include "world/player.hpp"

namespace game {

// A partner or a character of the world: a player record with a heart towards the player,
// natures, liked gifts, interactions, an action list, an activity log and a place.
struct npc : player {
  // The activity log keeps this many lines when an action adds one.
  static constexpr std::size_t near_ac_keep = 16;

  // Item ids, per kind, that a character never picks for its own use in the season turn.
  static const std::vector<int> not_use_zhuangbei;
  static const std::vector<int> not_use_lingbao;
  static const std::vector<int> not_use_gongfa;
  static const std::vector<int> not_use_wupin;
  static const std::vector<int> not_use_danyao;

  bool is_can_fight = true;
  bool is_partner = false;
  bool is_wife = false;
  bool can_invatation_partant = true;
  bool can_xiagu = true;
  int heart_value = 0;
  std::optional<std::string> npc_id;
  std::vector<int> npc_nature;
  std::vector<favorite_gift> favorite_gift_pool;
  std::vector<game::gift_type> like_gift_type;
  std::vector<event_acdata> jiaohu_pool;
  std::map<int, int> heart_value_event_pool;
  std::vector<npc_ac> ac_pool;
  std::deque<std::string> near_ac_list;
  std::vector<std::string> ordinary_ac_pool;
  bool can_qiecuo = true;
  bool can_attack = true;
  int now_place = 0;
  bool can_move = true;

  // A new character with skills 1 and 2 and the common realm at rank 1: every named and sect
  // character starts from it.
  static std::shared_ptr<npc> creat_partner();

  // The heart as every threshold reads it: the raw heart plus the goodwill of the character's sect.
  int get_heart_value() const;
  bool has_nature(int nature) const;
  // Each nature's name after two blanks, in list order.
  std::string get_npc_nature_name() const;
  // Each liked gift kind's word followed by a blank, or 无.
  std::string get_like_gift_type_name() const;
  // The word of a gift kind: 鱼类, 植物类, any other value 无.
  static std::string get_gift_type_name(game::gift_type type);

  // The character dies: it leaves the partners or the world's characters, a sect character is
  // replaced under its id, and one the player killed costs its sect's goodwill.
  void dead(bool is_dead_by_player);

  // The season turn (npc_season.cpp): maybe one item used, maybe a walk, then one action by
  // cooldown and priority.
  void behaviour();
  // Appends a line of the activity log; an action's line first drops the oldest beyond the keep.
  void write_near_ac(std::string line, bool is_action);
  // The empty line of the log that write_near_ac would fill, for a writer that writes in place.
  std::string& next_near_ac(bool is_action);

  // Asks the memory ahead of time for what the season turn reads, in three steps a character
  // apart: the record itself, then the arrays it points to, then what those point to. In a world
  // of thousands of characters none of it stays cached from one season to the next, and a turn
  // would otherwise wait on each of these lines one after the other.
  enum class warm_step { record, arrays, pointees };
  void warm_for_turn(warm_step step) const;

private:
  void use_item();
  void move();
};
LIFESIM_RECORD(npc, ::game::json::base<player>(), LIFESIM_FIELD(is_can_fight), LIFESIM_FIELD(is_partner),
               LIFESIM_FIELD(is_wife), LIFESIM_FIELD(can_invatation_partant), LIFESIM_FIELD(can_xiagu),
               LIFESIM_FIELD(heart_value), LIFESIM_FIELD(npc_id), LIFESIM_FIELD(npc_nature),
               LIFESIM_FIELD(favorite_gift_pool), LIFESIM_FIELD(like_gift_type), LIFESIM_FIELD(jiaohu_pool),
               LIFESIM_FIELD(heart_value_event_pool), LIFESIM_FIELD(ac_pool), LIFESIM_FIELD(near_ac_list),
               LIFESIM_FIELD(ordinary_ac_pool), LIFESIM_FIELD(can_qiecuo), LIFESIM_FIELD(can_attack),
               LIFESIM_FIELD(now_place), LIFESIM_FIELD(can_move))

}  // namespace game
