/*
 * Holds the parts of a character that do not depend on the season turn: its creation, its heart
 * and nature texts, and its death. Death ties them to the rest of the world, as it takes the
 * character out of the list that owns it, has the life forget it and, for a sect character, fills
 * the gap and may lower the sect's goodwill.
 */
#include "world/npc.hpp"

#include <algorithm>

#include "world/catalogue.hpp"
#include "world/checked.hpp"
#include "world/content_pack.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/npc_tool.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/team_entity.hpp"

namespace game {

const std::vector<int> npc::not_use_zhuangbei = {4, 17};
const std::vector<int> npc::not_use_lingbao = {16, 18, 30};
const std::vector<int> npc::not_use_gongfa = {6, 7, 8, 9, 14, 15, 16, 17};
const std::vector<int> npc::not_use_wupin = {0, 1, 16, 17};
const std::vector<int> npc::not_use_danyao = {10, 11, 14, 15};

std::shared_ptr<npc> npc::creat_partner() {
  // Must be owned by a shared_ptr, since dead and behaviour call shared_from_this.
  auto made = std::make_shared<npc>();
  skill::add_skill(*made, ids::skill::lingli_chongji, 1);
  skill::add_skill(*made, ids::skill::tishu_daji, 1);
  made->change_jingjie(team_type::none, 1);
  return made;
}

int npc::get_heart_value() const {
  if (team.teamtype == team_type::none) return heart_value;
  // Added on each read and never stored: a raw heart of 30 with a goodwill of -5 reads as 25,
  // while heart_value stays 30.
  return add_clamped(heart_value, team_entity::get_team_heart_value(team.teamtype));
}

bool npc::has_nature(int nature) const {
  return std::find(npc_nature.begin(), npc_nature.end(), nature) != npc_nature.end();
}

std::string npc::get_npc_nature_name() const {
  const catalogue::name_map names = catalogue::map_names(content::texts().npc_nature_name_textasset);
  std::string text;
  // A nature id that the asset does not name throws.
  for (int nature : npc_nature) text += "  " + names.at(nature);
  return text;
}

std::string npc::get_like_gift_type_name() const {
  if (like_gift_type.empty()) return "无";
  std::string text;
  for (const game::gift_type kind : like_gift_type) text += get_gift_type_name(kind) + " ";
  return text;
}

std::string npc::get_gift_type_name(game::gift_type type) {
  switch (type) {
    case gift_type::fish: return "鱼类";
    case gift_type::wood: return "植物类";
    default: return "无";
  }
}

void npc::dead(bool is_dead_by_player) {
  running_life& life = live_game();
  // Held for the whole call: removing it from its list must not end it while it is still used.
  const std::shared_ptr<player> self = shared_from_this();
  // Matches by address, so another record with the same id stays; a character not in the list
  // changes nothing.
  auto drop_from = [this](auto& list) {
    const auto found = std::find_if(list.begin(), list.end(), [this](const auto& entry) { return entry.get() == this; });
    if (found != list.end()) list.erase(found);
  };
  if (is_partner) {
    drop_from(life.partner_list());
  } else {
    drop_from(life.world_state().npcs);
  }
  life.forget_dead_character(*this);
  // Characters with lower ids get no successor and cost no goodwill, whoever killed them.
  if (id < npc_tool::first_team_npc_id) return;
  // The successor keeps the sect and the id but gets a new name. It is added after the removal, so
  // the two never share the list.
  npc_tool::add_team_npc(npc_tool::get_random_name(1).at(0), team.teamtype, id);
  if (!is_dead_by_player) return;
  life.update_small_tips(team::get_team_name(team.teamtype) + "因为你杀害" + _name() + "宗门对你的好感下降了(好感-5)",
                         small_tips_type::character, true);
  team_entity::change_team_heart_value(team.teamtype, -5);
}

}  // namespace game
