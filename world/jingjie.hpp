#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "world/element.hpp"
#include "world/json/record_layout.hpp"
#include "world/team_type.hpp"
#include "world/xiagu_link.hpp"

namespace game {

struct player;

// One rung of one sect's cultivation ladder that a character stands on, with what that sect
// keeps in it (yuanli, fires, charm, ghosts, sword intent, planted gu).
struct jingjie {
  // The owning character; a back reference, not saved, set again when a life is loaded.
  std::weak_ptr<player> master;
  int rank = 1;
  team_type type = team_type::none;
  int fengujiao_yuanli = 0;
  std::vector<int> fires;
  int meishu = 0;
  std::vector<std::shared_ptr<player>> nagui_list;
  int jianyi = 0;
  std::vector<std::shared_ptr<xiagu_link>> xiagu_list;

  jingjie() = default;
  jingjie(team_type type, int rank, std::weak_ptr<player> master);

  // The power and body-art cap that a realm of this rank sets.
  static int xianzhi_of_rank(int rank);

  // Ladder name, stage and rank suffix, e.g. 星火中期(第二级境界).
  std::string get_jingjie_name() const;
  // The power and body-art cap of this realm's rank.
  int get_jingjie_xianzhi() const;
  // The element that this ladder trains.
  element get_element() const;
  // How many kept ghosts stand at level `rank` or above.
  int get_nagui_more_level_num(int rank) const;
  // Adds sword intent; d is the body art the master pays for it.
  void change_jianyi(int value, int& d);
  // The season's work of every gu planted from this realm, in the order they were planted
  // (xiagu_link.cpp). A link whose victim or planter cannot be found rests this season.
  void xiagu_process();

private:
  player& owner() const;
};
LIFESIM_RECORD(jingjie, LIFESIM_FIELD(master), LIFESIM_FIELD(rank), LIFESIM_FIELD(type),
               LIFESIM_FIELD(fengujiao_yuanli), LIFESIM_FIELD(fires), LIFESIM_FIELD(meishu), LIFESIM_FIELD(nagui_list),
               LIFESIM_FIELD(jianyi), LIFESIM_FIELD(xiagu_list))

}  // namespace game
