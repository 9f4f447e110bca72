/*
 * Makes the player's partners, finds and removes them, and turns their heart value into story
 * events. A new partner is filled according to its id, then given the age, heart bonus and flag
 * common to all, and appended to live_game().partner_list(). The lookups scan that same list in
 * order and return the first match or null. Heart events travel from a partner's own pool to the
 * world's next_event queue, one per check.
 */
#include "world/partner_tool.hpp"

#include <algorithm>
#include <optional>

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/nature.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/place.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/time_tool.hpp"

namespace game {

namespace {

gender_type opposite_of_player() {
  return main_player().gender == gender_type::male ? gender_type::female : gender_type::male;
}

// Copies the player's kinds as they are now; kinds the player learns later do not follow.
void append_player_kinds(npc& n) {
  for (int kind : main_player().can_study_body_art_skill) n.can_study_body_art_skill.push_back(kind);
}

void fill_yu_zhiqing(npc& n) {
  const player& p = main_player();
  n.name = "虞知卿";
  n.heart_value = 100;
  n.gender = opposite_of_player();
  n.this_race = race::man;
  n.npc_nature = {3, ids::nature::kuanhou};
  // Poison and wind are drawn too, and then set nothing: she stays without power.
  n.set_element_value(static_cast<element>(engine::random::range(0, 7)), p.strength == 0 ? 1 : p.strength);
  // The result is dropped, so the call is made for its effect on n; it stands after the element
  // value is set here and in the other fills.
  n.get_strength();
  append_player_kinds(n);
  n.ac_pool = {{0, 0, 0}};
  n.jiaohu_pool = {{"好像有话要跟你说", ids::event::yu_zhiqing_huashuo, 0}};
  // She joins shiyue only if the player belongs to it when she is made; any other team of the
  // player is ignored.
  if (p.team.teamtype == team_type::shiyue) n.change_team(team_type::shiyue);
}

void fill_jingyao(npc& n) {
  n.name = "靖瑶";
  n.gender = gender_type::female;
  n.this_race = race::fish_man;
  n.npc_nature = {ids::nature::huoda, ids::nature::duoqing};
  n.set_element_value(element::water, 3);
  n.get_strength();
  n.body_art = 5;
  // Appends, so kinds given at creation stay in front.
  n.can_study_body_art_skill.insert(n.can_study_body_art_skill.end(), {0, 6});
  skill::add_skill(n, ids::skill::qizhu_hushen, 1);
  // Removes one single starting skill and leaves the rest, so she keeps anything else she was
  // created with.
  skill::remove_skill(n.skill, ids::skill::tishu_daji);
  skill::add_skill(n, ids::skill::fenghuang_zhiyu, 1);
  n.water_defense += 0.2f;
  n.like_gift_type = {gift_type::fish};
  // Keys are heart thresholds and values are event ids. The sign of a key matters: positive ones
  // are met by a rising heart, negative ones by a falling one, as check_heart_value_event reads
  // them.
  n.heart_value_event_pool = {{15, ids::event::jingyao_heart_15},
                              {10, ids::event::jingyao_heart_10},
                              {5, ids::event::jingyao_heart_5},
                              {-5, ids::event::jingyao_heart_minus_5},
                              {-20, ids::event::jingyao_heart_minus_20}};
  n.favorite_gift_pool = {{ids::item::food_mate::he_yu.id, item_type::food_mate, ids::event::jingyao_heyu},
                          {ids::item::zhuangbei::tianqing_buran_yi.id, item_type::zhuangbei, ids::event::jingyao_tianqing},
                          {ids::item::zhuangbei::kuzhu_fu.id, item_type::zhuangbei, ids::event::jingyao_kuzhu}};
  n.ac_pool = {{0, 0, 0}, {2, 1, 0}, {1, 3, 1}};
  n.ordinary_ac_pool = {"在河里游泳戏水顺便捡一些河鲜吃", "在院子里练习歌声"};
  const player& p = main_player();
  // The log line uses her name, so it must be built after the name is set, and it records the
  // place where the world stands at this moment.
  n.near_ac_list.push_back(time_tool::get_now_time_string() + " " +
                           map_tool::get_map_name_dictionary().at(world_state().now_place) + " " + n._name() +
                           "作为奴隶被" + p._name() + "买走了");
}

void fill_zhizhu_jing(npc& n) {
  const player& p = main_player();
  n.name = world_state().spider_sprite_girl_name;
  n.heart_value = 20;
  // This flag is what get_wife and is_marry look for, so adding her makes the player count as
  // married.
  n.is_wife = true;
  n.gender = opposite_of_player();
  n.this_race = race::sprite;
  n.npc_nature = {9};
  n.this_deskills = {ids::deskill::tiegu};
  // Scaled once from the player's strength and cut toward zero: 58 gives 11, and a strength below
  // 5 gives 0. Later growth of the player does not change it.
  n.set_element_value(element::ground, truncate_to_int(static_cast<float>(p.strength) * 0.2f));
  n.get_strength();
  n.body_art = truncate_to_int(static_cast<float>(p.body_art) * 0.4f);
  append_player_kinds(n);
  n.ac_pool = {{0, 0, 0}};
}

void fill_qiuji(npc& n) {
  n.name = "秋霁";
  n.gender = gender_type::female;
  n.this_race = race::doll;
  n.npc_nature = {3, 12};
  n.change_jingjie(team_type::none, 5);
  n.set_element_value(element::wood, 4500);
  n.get_strength();
  n.body_art = 2500;
  npc_tool::npc_bag_start(n);
  n.like_gift_type = {gift_type::wood};
  n.favorite_gift_pool = {{ids::item::lingbao::qianjie_shi.id, item_type::lingbao, ids::event::qiuji_qianjie}};
  n.ac_pool = {{2, 0, 0}, {0, 3, 1}};
  n.ordinary_ac_pool = {"研磨药粉", "行侠仗义,处理胤朝贪赃枉法的官吏", "击杀危害一方的妖魔"};
  n.jiaohu_pool = {{"【生前的事】", ids::event::qiuji_shengqian, 0},
                   {"【她的伙伴们】", ids::event::qiuji_huoban, 0},
                   {"【她现在做的事情】", ids::event::qiuji_xianzai, 0}};
}

void fill_huangzai_huashen(npc& n) {
  n.name = "蝗灾化身—诜羽";
  n.gender = gender_type::male;
  n.this_race = race::god;
  n.npc_nature = {ids::nature::shandu, ids::nature::jinchi};
  n.change_jingjie(team_type::none, 5);
  n.set_element_value(element::ground, 4000);
  n.get_strength();
  n.body_art = 4000;
  // Both skills are added to the starting ones, which are not cleared.
  skill::add_skill(n, ids::skill::huangzai_tunshi, 1);
  skill::add_skill(n, ids::skill::huangzai_fanzhi, 1);
  n.ac_pool = {{2, 0, 0}, {0, 3, 1}};
  n.ordinary_ac_pool = {"吞噬生灵", "吃可见的庄稼", "繁殖蝗虫群"};
}

// Returns the shared pointer from the list itself, so the caller shares ownership and the partner
// outlives its removal from the list while the pointer is held.
template <class Test>
std::shared_ptr<npc> first_partner(Test test) {
  for (const auto& partner : live_game().partner_list()) {
    if (test(checked(partner))) return partner;
  }
  return nullptr;
}

}  // namespace

// Does not look for a partner already there: a second call with the same id appends another one,
// which lookups by id would not reach while the first remains.
void partner_tool::add_partner(int id) {
  const std::shared_ptr<npc> made = npc::creat_partner();
  npc& n = *made;
  n.id = id;
  n.npc_id = "伙伴";
  switch (id) {
    case ids::partner::yu_zhiqing: fill_yu_zhiqing(n); break;
    case ids::partner::jingyao: fill_jingyao(n); break;
    case ids::partner::zhizhu_jing: fill_zhizhu_jing(n); break;
    case ids::partner::qiuji: fill_qiuji(n); break;
    case ids::partner::huangzai_huashen: fill_huangzai_huashen(n); break;
    default: break;
  }
  // The end is excluded, so the offset runs from -3 to 5: with a player of 20 the partner is 17 to
  // 25. Standing after the switch, it overrides any age set by a fill.
  n.age = main_player().age + engine::random::range(-3, 6);
  // Must follow the fills, since some of them assign heart_value: yu_zhiqing goes from 100 to 110.
  if (main_player().has_combo(ids::combo::renyuan)) n.heart_value += 10;
  n.is_partner = true;
  live_game().partner_list().push_back(made);
}

std::shared_ptr<npc> partner_tool::get_wife() {
  return first_partner([](const npc& partner) { return partner.is_wife; });
}

bool partner_tool::is_marry() { return get_wife() != nullptr; }

std::shared_ptr<npc> partner_tool::find_partner_by_id(int id) {
  return first_partner([id](const npc& partner) { return partner.id == id; });
}

bool partner_tool::check_contains_partner(int id) { return find_partner_by_id(id) != nullptr; }

void partner_tool::remove_partner(int id) {
  running_life& life = live_game();
  // This clean-up of the map runs for her id even when she is not in the list.
  if (id == ids::partner::jingyao) {
    event_acdata::remove(life.world_state().area_maps.at(ids::place::partner_two_trace), "前面似乎有人影", 0);
  }
  auto& partners = life.partner_list();
  const auto found =
      std::find_if(partners.begin(), partners.end(), [id](const auto& partner) { return checked(partner).id == id; });
  // Erasing the end position is undefined behaviour, so an unknown id must skip it. If several
  // partners share the id, just the first goes.
  if (found != partners.end()) partners.erase(found);
  // Runs whether or not a partner was removed.
  life.close_character_panels();
}

// Picks the untriggered threshold nearest to zero on the side of the present heart. With 5, 10 and
// 15 in the pool and a heart of 12, this call queues the event of 5 and the next one that of 10;
// 15 has to wait. At -25 with -5 and -20, the event of -5 comes first. A heart of exactly 0 meets
// no threshold.
void partner_tool::check_heart_value_event(npc& pr) {
  const int h = pr.get_heart_value();
  std::optional<int> chosen;
  for (const auto& [threshold, event_id] : pr.heart_value_event_pool) {
    if (h > 0 && threshold > 0 && threshold <= h && (!chosen || threshold < *chosen)) chosen = threshold;
    if (h <= 0 && threshold < 0 && threshold >= h && (!chosen || threshold > *chosen)) chosen = threshold;
  }
  if (!chosen) return;
  // The event id is read before its entry is erased; erasing it keeps the same threshold from
  // firing again when the heart crosses it later.
  world_state().next_event.push_back(pr.heart_value_event_pool.at(*chosen));
  pr.heart_value_event_pool.erase(*chosen);
}

}  // namespace game
