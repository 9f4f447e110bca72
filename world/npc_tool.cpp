/*
 * Builds the characters that live in the world outside the player's partner list, and finds
 * characters by id. Each new one starts from npc::creat_partner, is overwritten by a fill step for
 * its id or its sect, may get the renyuan heart bonus, and is then appended to world_state().npcs.
 * The main player must exist first, since the bonus and one of the ages read it. The pool of
 * generated books should be filled by then too: sword techniques and starting bags draw from it,
 * and fall back to something else when it is empty.
 */
#include "world/npc_tool.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/ids/nature.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/place.hpp"
#include "world/ids/skill.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/running_life.hpp"
#include "world/skill.hpp"
#include "world/special_value.hpp"

// The characters of a life: who is there when it starts, and the named ones made on demand.
namespace game {

namespace {

// A random integer from a to b, both ends included.
int between(int a, int b) { return engine::random::range(a, b + 1); }
// The end of range is excluded, so this draws 0 or 1 with 1 as true.
bool coin() { return engine::random::range(0, 2) == 1; }
// One of the seven elements gold to wind.
element any_element() { return static_cast<element>(engine::random::range(0, 7)); }

// Covers five of the seven elements; the other two defenses keep whatever the character was
// created with.
void set_defenses(npc& n, float gold, float wood, float water, float fire, float ground) {
  n.gold_defense = gold;
  n.wood_defense = wood;
  n.water_defense = water;
  n.fire_defense = fire;
  n.ground_defense = ground;
}

// Replaces the skills every character starts with by these (id, level) pairs.
void replace_skills(player& p, const std::vector<vector2_int>& skills) {
  // Clearing first is what makes this a replacement: without it the starting skills would stay
  // beside the new ones.
  p.skill.clear();
  skill::add_skills(p, skills);
}

void fill_yixin(npc& n) {
  n.name = "亦心";
  n.npc_id = "飞贼";
  n.gender = gender_type::female;
  n.this_race = race::man;
  n.age = between(16, 21);
  n.element_add(100, element::wind);
  n.body_art = 100;
  n.intelligence = 100;
  n.this_deskills = {ids::deskill::miaoshou_kongkong};
  n.can_study_body_art_skill = {0, 2, 6};
  n.npc_nature = {8, ids::nature::qinggao};
  n.now_place = ids::place::jiuluo;
  npc_tool::npc_bag_start(n);
  life_skill::add_skill(n, ids::life_skill::xingqie, 3);
  n.ac_pool = {{0, 0, 0}, {2, 1, 0}, {3, 3, 1}};
  n.ordinary_ac_pool = {"出去吃喝玩乐顺便好好放松一下"};
}

// Stays where she is put, with moving and attacking switched off. She gets no purse or bag here,
// unlike the characters that go through npc_bag_start.
void fill_rongyuan(npc& n) {
  n.name = "蓉渊仙子";
  n.npc_id = "地仙";
  n.gender = gender_type::female;
  n.this_race = race::dragon;
  n.heart_value = 5;
  n.change_jingjie(team_type::none, 6);
  n.age = between(590, 609);
  n.element_add(20000, element::water);
  n.body_art = 20000;
  n.intelligence = 100;
  n.can_study_body_art_skill = {0, 6};
  n.npc_nature = {ids::nature::shandu, ids::nature::jinchi, ids::nature::qinggao};
  replace_skills(n, {{ids::skill::tianfa, 10}});
  set_defenses(n, 0.2f, 0.2f, 0.6f, 0.2f, 0.2f);
  n.can_move = false;
  n.can_xiagu = false;
  n.can_attack = false;
  n.now_place = 6;
  n.now_god_item = ids::item::god_item::bihai_baoluo.id;
  n.ac_pool = {{2, 0, 0}};
  n.ordinary_ac_pool = {"巡游雷霆之海", "处理潜入雷霆海的山海司奸细", "修复打理雷霆海之卷"};
}

void fill_luo_xuehe(npc& n) {
  n.name = "洛雪合";
  n.npc_id = "赤蝶";
  n.gender = gender_type::female;
  n.this_race = race::man;
  n.change_jingjie(team_type::shiyue, 6);
  // Her age follows the main player's at the moment she is made: with a player of 20 she is 16 to
  // 23.
  n.age = main_player().age + between(-4, 3);
  n.element_add(20000, element::fire);
  n.body_art = 20000;
  n.intelligence = 100;
  n.this_deskills = {ids::deskill::huaxing_dayao, ids::deskill::guomu_buwang, ids::deskill::chuanyuezhe,
                     ids::deskill::zhuanshi_xianren, ids::deskill::chixuedie_zhu};
  n.npc_nature = {ids::nature::shandu, ids::nature::tiaoti, ids::nature::qinggao};
  replace_skills(n, {{ids::skill::fentian_yan, 5}, {ids::skill::chixuedie_gu, 1}, {ids::skill::wanfa_bujin, 1}});
  set_defenses(n, 0.4f, 0.4f, 0.6f, 0.4f, 0.4f);
  n.can_move = false;
  n.can_xiagu = false;
  n.now_place = ids::place::jiuluo;
  n.add_buff(ids::buff::zhanyi, 0, 0);
  n.ac_pool = {{2, 0, 0}};
  n.ordinary_ac_pool = {"暗杀山海司的官员", "温养赤血蝶蛊", "化身返回幻隐门参加宗门议事", "处理蚀月谷的杀手"};
}

// The heart every new character has on top: combination 14 makes the world fonder of the player.
void add_renyuan(npc& n) {
  // Adds to the present value, so it has to run after any step that assigns heart_value.
  if (main_player().has_combo(ids::combo::renyuan)) n.heart_value += 10;
}

// The technique a jianyi member learns: a pooled book of the sword kind. Without one in the pool
// the member keeps the two skills every character starts with.
void learn_sword_technique(npc& n) {
  // The pool holds item ids while the catalogue is a vector, so the first generated id is
  // subtracted to get the position: the id three above first_extra_body_art_id reads entry 3. The
  // chosen book stays in the pool, so several members may learn the same technique.
  const special_value& sp = world_state();
  std::vector<int> swords;
  for (int id : sp.extra_body_art_item_pool) {
    const item& book = checked(sp.extra_body_art_item.at(static_cast<std::size_t>(id - skill::first_extra_body_art_id)));
    if (book.gongfa_small_type == 0) swords.push_back(id);
  }
  // Leaving here also keeps the draw below from being asked for a number out of an empty range.
  if (swords.empty()) return;
  const int chosen = swords.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(swords.size()))));
  replace_skills(n, {{chosen, 1}});
}

// Step 4 of a new sect character: what its sect gives it.
void fill_by_sect(npc& n, team_type t) {
  // The branches look up the realm entry of the sect, so change_jingjie must have been called for
  // t beforehand, as add_team_npc does.
  switch (t) {
    case team_type::fengu: {
      n.npc_id = "焚谷教信众";
      n.element_add(between(10, 99), element::fire);
      n.body_art = between(40, 99);
      // Two separate coins: half of the members get no fire, a quarter get 0 and a quarter get 1.
      if (coin()) checked(n.find_jingjie(team_type::fengu)).fires.push_back(coin() ? 0 : 1);
      const int id = coin() ? ids::skill::fengu_dizi_a : ids::skill::fengu_dizi_b;
      replace_skills(n, {{id, between(1, 5)}});
      break;
    }
    case team_type::wangui: {
      n.npc_id = "万鬼宗弟子";
      // Drawn in its own statement because C++ does not fix the order in which arguments are
      // evaluated; with both draws inside the call, the same random sequence could give different
      // characters on different compilers.
      const int amount = between(10, 99);
      n.element_add(amount, any_element());
      n.body_art = between(40, 99);
      const int id = coin() ? ids::skill::wangui_dizi_a : ids::skill::wangui_dizi_b;
      replace_skills(n, {{id, between(1, 5)}});
      jingjie& realm = checked(n.find_jingjie(team_type::wangui));
      // At most nine ghosts, which stays below the limit max_nagui of 20.
      const int ghosts = between(1, 9);
      for (int i = 0; i < ghosts; ++i) realm.nagui_list.push_back(npc_tool::creat_nagui());
      break;
    }
    case team_type::hehuan: {
      n.npc_id = "合欢坊弟子";
      const int amount = between(10, 99);
      n.element_add(amount, any_element());
      n.body_art = between(40, 99);
      checked(n.find_jingjie(team_type::hehuan)).meishu = between(10, 99);
      const int id = coin() ? ids::skill::hehuan_dizi_a : ids::skill::hehuan_dizi_b;
      replace_skills(n, {{id, between(1, 5)}});
      break;
    }
    case team_type::jianyi: {
      n.npc_id = "剑一阁弟子";
      const int amount = between(10, 99);
      n.element_add(amount, any_element());
      n.body_art = between(40, 99);
      learn_sword_technique(n);
      break;
    }
    // Serves shanhai and also any sect without a case of its own. Power and body art are a fixed
    // 100 here, not drawn; just the element and the skill vary.
    default: {
      n.npc_id = "山海司武员";
      n.element_add(100, any_element());
      n.body_art = 100;
      const int id = coin() ? ids::skill::shanhai_dizi_a : ids::skill::shanhai_dizi_b;
      replace_skills(n, {{id, between(1, 5)}});
      break;
    }
  }
  n.now_place = map_tool::get_team_place(t);
}

// Draws distinct values from [0, end) onto the end of list until it holds `count` more.
void append_distinct(std::vector<int>& list, int count, int end) {
  // The counter moves only when a value is accepted, and values already in the list before the
  // call are refused as well. The loop therefore ends only if at least count values of [0, end)
  // are still free; check this before raising count or lowering end.
  for (int added = 0; added < count;) {
    const int drawn = engine::random::range(0, end);
    if (std::find(list.begin(), list.end(), drawn) != list.end()) continue;
    list.push_back(drawn);
    ++added;
  }
}

// The treasure ids a starting bag never draws.
constexpr std::array<int, 5> not_in_bag = {1, 10, 16, 18, 19};

void add_treasure(player& p) {
  // The drawn number is a position in this list, and the excluded ids are compared with that same
  // number, so the list has to be ordered by id.
  const item::list treasures = item::get_item_list(item_type::lingbao).value();
  const int last = ids::item::lingbao::npc_bag_last.id;
  int index = 0;
  do {
    // The upper end is excluded, hence the + 1 that lets npc_bag_last itself be drawn.
    index = engine::random::range(0, last + 1);
  } while (std::find(not_in_bag.begin(), not_in_bag.end(), index) != not_in_bag.end());
  const item& treasure = checked(treasures.at(static_cast<std::size_t>(index)));
  // A rank of 6 or more leaves no count below 12 - 2 x rank: such a treasure comes alone.
  const int count_end = std::max(2, 12 - 2 * static_cast<int>(treasure.rank));
  // count_end is excluded as well: a treasure of rank 2 has count_end 8 and comes 1 to 7 at a
  // time, one of rank 5 has count_end 2 and comes alone.
  item::add_item_to_bag(p, treasure.id, item_type::lingbao, engine::random::range(1, count_end));
}

}  // namespace

void npc_tool::npc_start() {
  add_npc(ids::npc::yixin);
  team_npc_start();
}

// An id without a case keeps the values from creat_partner, apart from its id and the possible
// heart bonus.
void npc_tool::add_npc(int id) {
  const std::shared_ptr<npc> made = npc::creat_partner();
  made->id = id;
  switch (id) {
    case ids::npc::yixin: fill_yixin(*made); break;
    case ids::npc::rongyuan_xianzi: fill_rongyuan(*made); break;
    case ids::npc::luo_xuehe: fill_luo_xuehe(*made); break;
    default: break;
  }
  // Comes after the switch because a fill may assign heart_value: rongyuan_xianzi is set to 5 and
  // ends at 15 with the combination, where the earlier order would lose the 10.
  add_renyuan(*made);
  world_state().npcs.push_back(made);
}

// Names are dealt to the sects in blocks of six. Index 13 gives 13 / 6 = 2, so that character
// joins fengu under id 1013. The number of names must stay within per_sect times the number of
// sects, or sects.at throws.
void npc_tool::team_npc_start() {
  const std::vector<std::string> names = get_random_name(30);
  constexpr std::array<team_type, 5> sects = {team_type::shanhai, team_type::hehuan, team_type::fengu,
                                              team_type::wangui, team_type::jianyi};
  constexpr int per_sect = 6;
  for (std::size_t i = 0; i < names.size(); ++i) {
    add_team_npc(names.at(i), sects.at(i / per_sect), first_team_npc_id + static_cast<int>(i));
  }
}

void npc_tool::add_team_npc(const std::string& name, team_type t, int id) {
  const std::shared_ptr<npc> made = npc::creat_partner();
  npc& n = *made;
  n.id = id;
  n.name = name;
  n.gender = static_cast<gender_type>(engine::random::range(0, 2));
  n.this_race = race::man;
  n.age = between(14, 34);
  // Team and realm are set before fill_by_sect, which looks the realm up and adds fires, ghosts or
  // meishu to it.
  n.change_team(t);
  n.change_jingjie(t, 1);
  fill_by_sect(n, t);
  // Starts the heart from zero whatever creation left there, so a sect character begins at 0, or
  // at 10 with the combination.
  n.heart_value = 0;
  add_renyuan(n);
  n.intelligence = between(0, 9);
  // Three new kinds from 0 to 7, added behind those the character may already have.
  append_distinct(n.can_study_body_art_skill, 3, 8);
  // A jianyi member must have 0 among its kinds, the same number learn_sword_technique looks for
  // in a book, so it is added when the draw missed it.
  if (t == team_type::jianyi && std::find(n.can_study_body_art_skill.begin(), n.can_study_body_art_skill.end(), 0) ==
                                    n.can_study_body_art_skill.end()) {
    n.can_study_body_art_skill.push_back(0);
  }
  append_distinct(n.npc_nature, between(1, 3), 11);
  n.ac_pool.emplace_back(0, 0, 0);
  n.ac_pool.emplace_back(2, 0, 0);
  npc_bag_start(n);
  world_state().npcs.push_back(made);
}

// The kind decides three things together: the name, the sacrifice skill and the id. The level
// decides the strength band and is stored in reward_money.
std::shared_ptr<player> npc_tool::creat_nagui() {
  // Power and body art of a ghost by its level: from the first bound to the next one less one.
  constexpr std::array<int, 6> bands = {1, 50, 200, 800, 2000, 4000};
  constexpr std::array<int, 3> sacrifices = {ids::skill::gui_shiti, ids::skill::gui_sanqi, ids::skill::gui_pojia};
  const int kind = between(1, 3);
  const int level = between(1, 5);
  // Level 3 reads 200 and 800, giving a band of 200 to 799. The sixth bound exists only to close
  // the band of level 5.
  const int low = bands.at(static_cast<std::size_t>(level - 1));
  const int high = bands.at(static_cast<std::size_t>(level)) - 1;
  const int power = between(low, high);
  const int body_art = between(low, high);
  const auto gender = static_cast<gender_type>(engine::random::range(0, 2));
  std::shared_ptr<player> ghost = live_game().creat_a_captive(team::get_gui_name(kind).first, power, body_art,
                                                              race::ghost, gender, element::water, team_type::none);
  ghost->reward_money = level;
  replace_skills(*ghost, {{ids::skill::lingli_chongji, 1}, {sacrifices.at(static_cast<std::size_t>(kind - 1)), 1}});
  // The id is the kind, so ghosts of one kind share it and it cannot tell two of them apart.
  ghost->id = kind;
  return ghost;
}

void npc_tool::npc_bag_start(player& p) {
  p.money = between(1, 19);
  // Counts gains, not items: one treasure gain may bring several pieces.
  int n = between(3, 11);
  if (coin()) {
    const int pill = engine::random::range(0, ids::item::danyao::npc_bag_last.id + 1);
    item::add_item_to_bag(p, pill, item_type::danyao, static_cast<item_rank>(between(1, 5)), 1);
    // The pill uses up one of the gains, so the total stays between 3 and 11.
    --n;
  }
  const std::vector<int>& books = world_state().extra_body_art_item_pool;
  for (int i = 0; i < n; ++i) {
    // An empty pool of generated books gives a treasure instead of the book.
    if (engine::random::range(0, 4) == 3 && !books.empty()) {
      const int book = books.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(books.size()))));
      item::add_item_to_bag(p, book, item_type::gongfa, 1);
    } else {
      add_treasure(p);
    }
  }
}

std::shared_ptr<player> npc_tool::find_character_by_id(int id) {
  running_life& life = live_game();
  // Id 0 is settled before either list is searched, so a partner or world character with id 0
  // cannot be found here.
  if (id == 0) return life.main_player().shared_from_this();
  // Partners are searched first, so an id present in both lists gives the partner. An unknown id
  // gives null, which callers must handle.
  for (const auto& partner : life.partner_list()) {
    if (checked(partner).id == id) return partner;
  }
  for (const auto& character : life.world_state().npcs) {
    if (checked(character).id == id) return character;
  }
  return nullptr;
}

}  // namespace game
