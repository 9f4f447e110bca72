/*
 * Turns the id of a fighting event into a prepared battle: the enemy party, its name, the loot and
 * the text shown beforehand. creat_enemy drives it: it empties the party, lets build_party choose
 * a case, then takes name, loot and realms from the first enemy. The cases fill enemys, mostly
 * through creat_a_enemy, which appends what it makes, and they set the prefix for the name. A case
 * that adds nobody ends the preparation early. Making an enemy already fills in its realm,
 * elements and perhaps skills, so the helpers that set exact values run afterwards.
 */
#include <algorithm>
#include <exception>
#include <map>

#include "combat/fight_character.hpp"
#include "engine/random.hpp"
#include "events/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/element_tool.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/jingjie.hpp"
#include "world/map_tool.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/skill.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

// The enemy parties that the fighting events prepare, their loot, and what the player learns of
// them before the battle.
namespace game {

namespace {

namespace fight = ids::fight;
using party_builder = void (*)(game_base_ui&);

// Stands for "no fixed element": creat_a_enemy replaces physical with a random element, so an
// enemy made with it does not keep physical as its main one.
constexpr element any_element = element::physical;
constexpr int spider_girl = 3;
constexpr int luo_xuehe = 8;

// Callers count on max being left out: rnd(0, size) is used directly as an index into the guardian
// pool and the bag.
int rnd(int min, int max) { return engine::random::range(min, max); }
gender_type any_gender() { return static_cast<gender_type>(rnd(0, 2)); }

// Gives an enemy exactly these skills, (id, level) each.
void set_skills(player& p, const std::vector<vector2_int>& skills) {
  // Replaces instead of adding, so whatever creat_a_enemy gave the enemy is gone afterwards. Cases
  // that want to keep the drawn skills call skill::add_skill instead.
  p.skill.clear();
  skill::add_skills(p, skills);
}

// Sets the five values outright, overwriting what the enemy had. They are fractions: 0.2 is shown
// as 20 percent on the insight sheet.
void set_resistances(player& p, float gold, float wood, float water, float fire, float ground) {
  p.gold_defense = gold;
  p.wood_defense = wood;
  p.water_defense = water;
  p.fire_defense = fire;
  p.ground_defense = ground;
}

// All of the power in one element.
void only_element(player& p, element e) {
  // The total is read once, before the element values change, so the loop works with one figure.
  // With a strength of 12000 and fire, fire gets 12000 and the other four get 0. Elements outside
  // these five, such as wind or poison, are left as they are.
  const int all = p.strength;
  for (const element other : {element::gold, element::wood, element::water, element::fire, element::ground}) {
    p.set_element_value(other, other == e ? all : 0);
  }
}

// The spider girl joins as a partner once; reopening her fight adds no second.
void add_spider_girl() {
  if (!partner_tool::check_contains_partner(spider_girl)) partner_tool::add_partner(spider_girl);
}

// 洛雪合 among the world's characters, made when she is not there yet.
std::shared_ptr<player> luo_xuehe_of_the_world() {
  // Looked up first so that a character already in the world is fought as she is now, and no
  // second one is added.
  if (const auto found = npc_tool::find_character_by_id(luo_xuehe)) return found;
  npc_tool::add_npc(luo_xuehe);
  return npc_tool::find_character_by_id(luo_xuehe);
}

// One of the four guardians still alive, drawn from the pool; none when all have fallen.
void add_guardian(game_base_ui& ui) {
  course::display_course(ids::course::sixiang);
  const auto& pool = ui.sp->sixiang_pool;
  // With no guardian added the party stays empty, and creat_enemy then stops before it touches the
  // name or the loot. The course above is shown even so.
  if (pool.empty()) return;
  // The guardian is only chosen here and stays in the pool, so preparing the fight again can draw
  // the same one or another.
  const element e = pool.at(static_cast<std::size_t>(rnd(0, static_cast<int>(pool.size()))));
  std::shared_ptr<player> g;
  switch (e) {
    case element::gold:
      g = ui.creat_a_enemy("白虎卫,影卫都统——木天钰", false, rnd(12000, 15000), rnd(12000, 15000), race::man,
                           gender_type::female, element::gold, team_type::none);
      set_skills(*g, {{34, 5}, {35, 5}, {4, 1}});
      g->zhuangbei = ids::item::pojun_qiang_tuzhi.id;
      set_resistances(*g, 0.6f, 0.2f, 0.2f, 0.2f, 0.2f);
      break;
    case element::wood:
      g = ui.creat_a_enemy("青龙卫,青龙上将军——羽怀若", false, 20000, rnd(12000, 15000), race::man,
                           gender_type::male, element::wood, team_type::none);
      g->zhuangbei = ids::item::ruyi_zhu.id;
      set_skills(*g, {{37, 5}, {38, 5}, {36, 1}});
      set_resistances(*g, 0.2f, 0.6f, 0.2f, 0.2f, 0.2f);
      // This realm comes on top of the five that every guardian gets after the switch.
      g->change_jingjie(team_type::shiyue, 6);
      break;
    case element::water:
      g = ui.creat_a_enemy("玄武卫——凡正阳", false, rnd(12000, 15000), rnd(12000, 15000), race::man,
                           gender_type::male, element::water, team_type::none);
      set_skills(*g, {{24, 5}, {22, 1}, {23, 1}});
      set_resistances(*g, 0.2f, 0.2f, 0.6f, 0.2f, 0.2f);
      break;
    // Takes fire, and would take whatever else the pool held.
    default:
      g = ui.creat_a_enemy("朱雀卫——百薇", false, rnd(12000, 15000), rnd(12000, 15000), race::sprite,
                           gender_type::female, element::fire, team_type::none);
      set_skills(*g, {{13, 3}, {15, 5}, {14, 1}});
      set_resistances(*g, 0.2f, 0.2f, 0.2f, 0.6f, 0.2f);
      break;
  }
  // creat_a_enemy puts half of the strength into the main element and hands the rest to others;
  // this gathers all of it in the guardian's own element. It has to follow the creation, which
  // would otherwise spread it again.
  only_element(*g, e);
  for (const team_type t : {team_type::none, team_type::fengu, team_type::wangui, team_type::hehuan, team_type::jianyi}) {
    g->change_jingjie(t, 6);
  }
}

// The hunters that the player's bounty brings, one more for every partner.
void add_bounty_hunters(game_base_ui& ui) {
  ui.enemy_qianzhui = "悬赏你而来的";
  const int bounty = ui.p->reward_money;
  const int partners = static_cast<int>(ui.partners.size());
  // A bounty above 200 with an empty pool falls through to the next tier, so a bounty of 250 then
  // brings the 八卦卫 instead. A guardian comes alone, however many partners there are.
  if (bounty > 200 && !ui.sp->sixiang_pool.empty()) {
    add_guardian(ui);
  } else if (bounty > 100) {
    ui.creat_a_enemy("八卦卫", true, rnd(125, 200), rnd(125, 200), race::man, any_gender(), any_element,
                     team_type::none);
    // The leader is made before the loop, so this tier also counts one enemy plus one for each
    // partner: with 2 partners, one 八卦卫 and followers 1 and 2.
    for (int i = 1; i <= partners; ++i) {
      ui.creat_a_enemy("八卦卫的随从" + std::to_string(i), true, rnd(80, 100), rnd(80, 100), race::man, any_gender(),
                       any_element, team_type::none);
    }
  } else {
    // Bounties from 51 to 100 bring the stronger kind, 50 and below the weaker. The loop starts at
    // 0, so 2 partners mean three hunters, numbered 0 to 2, and no partners still means one.
    const bool chumo = bounty > 50;
    for (int i = 0; i <= partners; ++i) {
      const std::string name = (chumo ? "除魔卫" : "斩妖卫") + std::to_string(i);
      const int s = chumo ? rnd(60, 100) : rnd(4, 45);
      const int b = chumo ? rnd(60, 100) : rnd(5, 45);
      ui.creat_a_enemy(name, true, s, b, race::man, any_gender(), any_element, team_type::none);
    }
  }
}

// The ghost that the summoning array calls, by kind and grade.
void add_summoned_ghost(game_base_ui& ui) {
  ui.enemy_qianzhui = "万鬼宗招鬼";
  if (const auto& t = ui.sp->now_team_task; t && t->small_type == 1) t->add_process(1);
  const int kind = ui.sp->wanguizong_zhaogui_gui.key;
  const int grade = ui.sp->wanguizong_zhaogui_gui.value;
  // Bounds for strength and body art by grade, each drawn separately: a ghost of grade 3 gets both
  // from 200 to 800.
  static const std::map<int, std::pair<int, int>> powers = {
      {1, {1, 50}}, {2, {50, 200}}, {3, {200, 800}}, {4, {800, 2000}}, {5, {2000, 4000}}};
  const auto power = powers.find(grade);
  // An unknown grade makes no ghost, so the party stays empty and no fight is prepared.
  if (power == powers.end()) return;
  const auto [low, high] = power->second;
  auto ghost = ui.creat_a_enemy(team::get_gui_name(kind).first, false, rnd(low, high), rnd(low, high), race::ghost,
                                any_gender(), element::water, team_type::none);
  // Grade and kind travel with the ghost in reward_money and id; the id set below replaces the -11
  // that creat_a_enemy gives.
  ghost->reward_money = grade;
  static const std::map<int, int> sacrifices = {{0, 31}, {1, 30}, {2, 40}, {3, 41}};
  // Skill 1 is common to all ghosts; kinds 0 to 3 add one of their own, and another kind fights
  // with skill 1 alone.
  std::vector<vector2_int> skills{{1, 1}};
  if (const auto s = sacrifices.find(kind); s != sacrifices.end()) skills.push_back({s->second, 1});
  set_skills(*ghost, skills);
  ghost->id = kind;
}

// A wanted man of the bureau's list, of the grade the open event names.
void add_wanted_man(game_base_ui& ui, int open_id) {
  struct grade {
    int id;
    const char* words;
    int low;
    int high;
  };
  static constexpr grade grades[] = {{453, "家雀级别", 1, 20},
                                     {454, "鹰隼级别", 20, 100},
                                     {455, "恶鬼级别", 100, 500},
                                     {456, "罪业级别", 500, 1200},
                                     {457, "天灾级别", 1200, 2450}};
  // The grade follows the open event and not the fight id, since the five bureau fights share this
  // function. Event 455, for example, gives strength and body art from 100 to 500. An id outside
  // the table makes no enemy.
  const auto g = std::find_if(std::begin(grades), std::end(grades), [&](const grade& x) { return x.id == open_id; });
  if (g == std::end(grades)) return;
  // The 山海司 in this prefix makes creat_enemy leave the prefix out of enemy_name, which becomes
  // plain 悬赏犯.
  ui.enemy_qianzhui = std::string("山海司通缉的") + g->words;
  ui.creat_a_enemy("悬赏犯", true, rnd(g->low, g->high), rnd(g->low, g->high), static_cast<race>(rnd(0, 3)),
                   any_gender(), any_element, team_type::none);
}

// A monster of the place where the player explores, as strong as the player by the place's factors.
void add_place_monster(game_base_ui& ui) {
  struct place_factor {
    float low;
    float high;
    element e;
  };
  static const std::map<int, place_factor> places = {
      {2, {0.4f, 0.9f, any_element}},       {3, {0.6f, 1.1f, any_element}},       {4, {0.8f, 1.4f, element::water}},
      {5, {0.8f, 1.4f, any_element}},       {6, {0.8f, 1.4f, element::gold}},     {7, {0.8f, 1.4f, any_element}},
      {8, {0.8f, 1.4f, any_element}},       {9, {0.8f, 1.4f, element::fire}},     {10, {0.8f, 1.4f, element::ground}},
      {17, {0.8f, 1.4f, element::wood}}};
  const int place = ui.sp->now_place;
  const auto found = places.find(place);
  // A place outside the table gets the common factors 0.8 to 1.4 and a random element.
  const place_factor f = found == places.end() ? place_factor{0.8f, 1.4f, any_element} : found->second;
  ui.enemy_qianzhui = map_tool::get_map_name_dictionary().value_or(place, "") + "的";
  // Two separate draws, so the monster can be strong in one value and weak in the other. At place
  // 2 a player with strength 100 and body art 50 meets about 40 to 90 strength and 20 to 45 body
  // art.
  const float f1 = engine::random::range(f.low, f.high);
  const float f2 = engine::random::range(f.low, f.high);
  ui.creat_a_enemy("妖物", true, truncate_to_int(static_cast<float>(ui.p->strength) * f1),
                   truncate_to_int(static_cast<float>(ui.p->body_art) * f2), race::sprite, any_gender(), f.e,
                   team_type::none);
}

// The kun and the soldiers who guard it.
void add_kun(game_base_ui& ui) {
  ui.enemy_qianzhui = "巡游海洋的";
  // Made before the soldiers because the first enemy gives the fight its name, its loot and the
  // realms listed in the event text.
  auto kun = ui.creat_a_enemy("鲲", false, 3500, 3500, race::sprite, any_gender(), element::water, team_type::none);
  kun->age = rnd(300, 500);
  set_skills(*kun, {{1, 5}, {2, 5}, {43, 1}, {44, 1}, {45, 1}});
  for (int i = 0; i < 10; ++i) {
    ui.creat_a_enemy("镇守鲲的胤朝士兵", true, rnd(100, 200), rnd(100, 200), race::sprite, any_gender(), any_element,
                     team_type::none);
  }
}

// Fills the party and the prefix for one event id. event_id chooses the case, while open_id
// matters just to the wanted men. The order of creation matters in each case with several enemies,
// as the first one leads. An id without a case leaves the party empty.
void build_party(game_base_ui& ui, int event_id, int open_id) {
  auto& prefix = ui.enemy_qianzhui;
  const auto make = [&ui](const std::string& name, bool random_skills, int s, int b, race r, gender_type g, element e,
                          team_type t = team_type::none) { return ui.creat_a_enemy(name, random_skills, s, b, r, g, e, t); };
  switch (event_id) {
    case fight::xinhun_qizi: {
      prefix.clear();
      add_spider_girl();
      // Slightly weaker than the player but never below zero: a player with strength 1 would
      // otherwise give a negative value.
      make("新婚妻子", true, std::max(0, ui.p->strength - rnd(2, 4)), rnd(2, 4), race::sprite, gender_type::female,
           any_element);
      break;
    }
    case fight::diaocha_yaoqi:
      prefix = "调查妖气来源的";
      make("斩妖卫", true, 10, rnd(10, 15), race::man, any_gender(), any_element);
      break;
    case fight::xuanshang_zhuibu: add_bounty_hunters(ui); break;
    case fight::qiecuo:
    case fight::gongji:
      prefix.clear();
      // The selected character itself joins the party, not a copy, so what is done to the enemy is
      // done to that character. With nobody selected there is no party.
      if (ui.now_select_character) ui.enemys.push_back(ui.now_select_character);
      break;
    case fight::tianqian: {
      prefix = "天庭";
      auto judge = make("天谴执行者", false, 3500, 3500, race::god, gender_type::male, element::gold);
      set_skills(*judge, {{1, 5}, {2, 5}, {20, 1}});
      set_resistances(*judge, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f);
      judge->gold = judge->strength;
      break;
    }
    case fight::taolin_shenchu: {
      prefix = "桃花源深处的";
      auto tree = make("紫色桃树", true, rnd(1500, 3000), rnd(1500, 3000), race::sprite, any_gender(), element::wood);
      // Added to the drawn skills, not in place of them. This tree is also made first, so the
      // strongest range belongs to the leader.
      skill::add_skill(*tree, ids::skill::shengming_qiangren, 1);
      for (int i = 0; i < 3; ++i) {
        make("紫色桃树", true, rnd(500, 1500), rnd(500, 1500), race::sprite, any_gender(), element::wood);
      }
      break;
    }
    case fight::fengu_jielue:
      prefix = "劫掠村庄的";
      // Runs from 0 to 3, so four raiders come, with their number in the name.
      for (int k = 0; k <= 3; ++k) {
        auto raider = make("焚谷教众" + std::to_string(k), true, 30, 40, race::man, any_gender(), element::ground,
                           team_type::fengu);
        raider->fire_defense = 0.1f;
      }
      break;
    case fight::zhongyuan_egui:
      prefix = "中元节作乱的";
      make("恶鬼", false, 125, 125, race::ghost, gender_type::male, element::water, team_type::wangui);
      break;
    case fight::shiyue_zhuisha:
      prefix = "追杀蚀月叛逆的";
      make("杀手", false, rnd(300, 500), rnd(300, 500), race::man, any_gender(), element::water, team_type::shiyue);
      break;
    case fight::huangzai_huashen: {
      prefix.clear();
      auto locust = make("蝗灾化身——诜羽", false, 9000, 9000, race::god, gender_type::male, element::ground);
      set_skills(*locust, {{83, 1}, {84, 1}, {85, 1}});
      set_resistances(*locust, 0.2f, 0.4f, 0.2f, 0.2f, 0.6f);
      only_element(*locust, element::ground);
      break;
    }
    case fight::axiuluo_qinrao:
      prefix = "侵扰天界的";
      for (int k = 0; k <= 2; ++k) {
        make("阿修罗" + std::to_string(k), false, 4000, 5000, race::asure, any_gender(), element::ground);
      }
      break;
    case fight::axiuluo_wang: {
      prefix = "修罗境中的";
      auto king = make("阿修罗王", false, 8000, 8000, race::asure, gender_type::male, element::ground);
      skill::add_skill(*king, ids::skill::xitian_dafa, 1);
      set_resistances(*king, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f);
      break;
    }
    case fight::heian_xinzang: {
      prefix = "桃花源深处的";
      auto heart = make("黑暗心脏", false, rnd(4500, 6000), rnd(1500, 3000), race::sprite, any_gender(), element::poison);
      skill::add_skill(*heart, ids::skill::shengming_qiangren, 1);
      break;
    }
    case fight::shanzei_qiang_jingyao:
      prefix = "要抢走靖瑶的";
      for (int i = 0; i < 2; ++i) make("山贼", true, rnd(30, 60), rnd(25, 80), race::man, any_gender(), any_element);
      break;
    case fight::xuanwu_wei: {
      prefix = "鲛人屠杀者";
      auto fan = make("凡正阳", false, 210, 200, race::man, gender_type::male, element::water);
      set_skills(*fan, {{22, 1}, {28, 5}, {29, 1}});
      set_resistances(*fan, 0.2f, 0.2f, 0.6f, 0.2f, 0.2f);
      break;
    }
    case fight::zhaogui:
    case fight::zhaogui_once: add_summoned_ghost(ui); break;
    case fight::sixiang_wei:
      prefix.clear();
      add_guardian(ui);
      break;
    case fight::tongji_jiaque:
    case fight::tongji_yingsun:
    case fight::tongji_egui:
    case fight::tongji_zuiye:
    case fight::tongji_tianzai: add_wanted_man(ui, open_id); break;
    case fight::zuoluan_shuyao:
      prefix = "迷失森林的";
      make("作乱树妖", true, 110, 110, race::sprite, any_gender(), element::wood);
      break;
    case fight::difang_yaowu: add_place_monster(ui); break;
    case fight::kun:
    case fight::ceshi:
      add_kun(ui);
      // Has to follow add_kun, which sets a prefix of its own; the test fight differs from the
      // real one in this text alone.
      if (event_id == fight::ceshi) prefix = "测试战斗";
      break;
    case fight::shenhua_gushu: {
      prefix = "要抓捕的";
      auto goddess = make("神化顾舒", false, 2500, 2500, race::god, gender_type::female, element::fire, team_type::fengu);
      // Raises the value she already has after her realm is set, unlike set_resistances, which
      // would overwrite it.
      goddess->water_defense += 0.2f;
      for (int i = 0; i < 2; ++i) {
        // Strength 0 leaves no power to share among the elements; the body art of 1500 alone lifts
        // each sword to rank 4 in creat_a_enemy.
        auto sword = make("焚谷神的利剑", false, 0, 1500, race::god, gender_type::female, element::fire, team_type::fengu);
        set_skills(*sword, {{2, 5}});
      }
      break;
    }
    case fight::fengu_jipin: {
      prefix = "要抓捕的祭品";
      struct offering {
        const char* name;
        int low;
        int high;
      };
      static constexpr offering offerings[] = {{"野兽", 1, 50}, {"妖兽", 50, 100}, {"大妖", 100, 500}, {"妖王", 500, 1000}};
      const int v = ui.sp->event_ordinary_value1;
      // Guards the index into offerings. A value outside 0 to 3 adds no enemy and so prepares no
      // fight, while 2 gives 大妖 with strength and body art from 100 to 500.
      if (v < 0 || v > 3) break;
      const offering& o = offerings[v];
      make(o.name, true, rnd(o.low, o.high), rnd(o.low, o.high), race::sprite, any_gender(), any_element);
      break;
    }
    case fight::chixuedie_chaoxue:
      prefix = "幻隐门的";
      // She comes from the world's characters and not from creat_a_enemy, so she is put into the
      // party by hand.
      ui.enemys.push_back(luo_xuehe_of_the_world());
      break;
    case fight::jingyao_bizhan:
      prefix = "突然袭击的";
      for (int i = 0; i < 3; ++i) make("鲛人", true, 100, 150, race::fish_man, any_gender(), element::water);
      break;
    case fight::jialouluo: {
      prefix = "千仞峰的";
      auto garuda = make("金翅迦楼罗", false, rnd(1500, 2000), rnd(1500, 2000), race::garuda, any_gender(), element::wind);
      skill::add_skill(*garuda, 62, 1);
      skill::add_skill(*garuda, ids::skill::tianqing_buran, rnd(1, 6));
      break;
    }
    default: break;
  }
}

// The trait-4 sheet of every enemy, read off a combatant made for the purpose.
std::string insight_sheet(const std::vector<std::shared_ptr<player>>& party) {
  std::string sheet = "\n#触发天眼被动#:\n";
  try {
    for (const auto& enemy : party) {
      const player& e = checked(enemy);
      // The combatant supplies the derived values, such as health, attack and defence, that the
      // player object does not hold in that form. It lives for one turn of the loop, so the sheet
      // is text alone and does not follow later changes.
      const fight_character f(enemy, 1, true);
      sheet += "敌人名称:" + e._name() + "\n";
      sheet += std::string("性别:") + (e.gender == gender_type::male ? "男" : "女") + "\n";
      sheet += "体术:" + std::to_string(e.body_art) + "\n";
      sheet += e.get_power_name() + ":" + std::to_string(e.strength) + "\n";
      // Three races have a line here; for the others the sheet leaves the race out.
      if (e.this_race == race::man) sheet += "种族:人类\n";
      if (e.this_race == race::sprite) sheet += "种族:妖物\n";
      if (e.this_race == race::doll) sheet += "种族:人偶\n";
      sheet += "属性:" + element_tool::element_name(e.get_main_element()) + "\n";
      sheet += "血量:" + general_float_text(f.max_hp) + "\n";
      sheet += "体术攻击:" + general_float_text(f.body_art_attack) + "\n";
      sheet += "体术防御:" + general_float_text(f.body_art_defense) + "\n";
      sheet += "法术攻击:" + general_float_text(f.strong_attack) + "\n";
      sheet += "法术防御:" + general_float_text(f.strong_defense) + "\n";
      const std::pair<const char*, float> resistances[] = {{"金属性抗性: ", f.gold_defense},
                                                           {"木属性抗性: ", f.wood_defense},
                                                           {"水属性抗性: ", f.water_defense},
                                                           {"火属性抗性: ", f.fire_defense},
                                                           {"土属性抗性: ", f.ground_defense}};
      // Fractions become percentages: 0.2 is written as 20 percent, with one decimal.
      for (const auto& [words, value] : resistances) sheet += words + fixed_text(value * 100.0f, 1) + "%\n";
    }
  } catch (const std::exception&) {
    // A sheet that cannot be read stops where it is; the fight is prepared all the same.
  }
  return sheet;
}

// The player of trait 41 fights with four skills drawn anew, at least one of them a damage skill.
void redraw_player_skills(player& p) {
  p.skill.clear();
  const int count = skill::get_all_skill_count();
  std::vector<int> drawn;
  // Repeats are thrown away until four different ids are found, so the skill list has to offer at
  // least four.
  while (drawn.size() < 4) {
    const int id = rnd(1, count);
    if (std::find(drawn.begin(), drawn.end(), id) == drawn.end()) drawn.push_back(id);
  }
  const bool any_damage = std::any_of(drawn.begin(), drawn.end(), [](int id) {
    return checked(skill::get_skill_by_id(id)).skill_type == skill::skill_types::pain;
  });
  if (!any_damage) {
    // One draw goes and one damage skill comes, which keeps the count at four. The choice follows
    // the higher value; equal strength and body art give tishu_daji.
    drawn.erase(drawn.begin());
    drawn.push_back(p.body_art < p.strength ? ids::skill::lingli_chongji : ids::skill::tishu_daji);
  }
  for (const int id : drawn) {
    const int levels = static_cast<int>(checked(skill::get_skill_by_id(id)).level_up_exp.size());
    skill::add_skill(p, id, rnd(1, levels + 2));
  }
}

}  // namespace

// Prepares the fight for event_id and may be called again for the same event: party and loot are
// built anew each time. A player with suiji_gongfa gets new skills on each call as well, even when
// no party results. The steps below depend on their order, since the loot needs the name and the
// name needs the first enemy.
void game_base_ui::creat_enemy(int event_id) {
  if (p->has_deskill(ids::deskill::suiji_gongfa)) redraw_player_skills(*p);
  enemys.clear();
  const auto open = event_system::now_event;
  // Without an open event panel the fight id itself stands in, and the text at the end is skipped.
  const int open_id = open ? open->id : event_id;
  build_party(*this, event_id, open_id);
  // Leaves fight_id, enemys_temple, enemy_name and the loot as they were; the old party is already
  // gone and the prefix may have changed.
  if (enemys.empty()) return;
  fight_id = open_id;
  enemys_temple = enemys.front();
  const std::string first_name = or_empty(enemys_temple->name);
  // These prefixes are kept out of the name: 天庭 gives plain 天谴执行者, while 鲲 becomes 巡游海洋的鲲.
  const bool bare = enemy_qianzhui.find("天庭") != std::string::npos ||
                    enemy_qianzhui.find("山海司") != std::string::npos ||
                    enemy_qianzhui.find("焚谷教") != std::string::npos;
  enemy_name = bare ? first_name : enemy_qianzhui + first_name;
  fight_reward.clear();
  // An npc offers things from its own bag; another kind of leader gets loot made from its power.
  if (auto keeper = std::dynamic_pointer_cast<npc>(enemys_temple)) {
    // The loot is chosen now so that the offer reads the same; it leaves the bag at the handover.
    item::clear_bag_negavite_item(keeper->bag);
    // A copy of the list, so that drawing can erase from it and never pick an entry twice while
    // the bag keeps its contents.
    auto left = keeper->bag;
    if (!left.empty()) {
      // Half of the bag, rounded down, but at least one: 5 entries give 2 and a single entry gives
      // 1. It is fixed before the loop because left shrinks with each draw.
      const std::size_t n = std::max<std::size_t>(1, left.size() / 2);
      for (std::size_t i = 0; i < n; ++i) {
        const auto at = left.begin() + rnd(0, static_cast<int>(left.size()));
        fight_reward.push_back(*at);
        left.erase(at);
      }
    }
  } else {
    // Needs enemy_name and enemys_temple to be set and fight_reward to be empty, as it reads the
    // first two and appends to the third.
    process_fight_reward_list();
  }
  if (!open) return;
  open->info += "\n敌人境界:\n";
  // Lists the realms of the first enemy, while the insight sheet below covers the whole party.
  for (const auto& realm : enemys_temple->jingjie_list) open->info += checked(realm).get_jingjie_name() + "\n";
  if (p->has_deskill(ids::deskill::tianyan)) open->info += insight_sheet(enemys);
}

void game_base_ui::process_fight_reward_list() {
  const player& first = checked(enemys_temple);
  int points = 2;
  // Checked from the strongest down, and one of the two values is enough. Strength 60 with body
  // art 10 gives 10 points, strength 30 with body art 10 gives 5, and strength 25 with body art 20
  // stays at 2.
  if (first.strength > 400 || first.body_art > 250) {
    points = 15;
  } else if (first.strength > 50 || first.body_art > 50) {
    points = 10;
  } else if (first.strength > 25 || first.body_art > 20) {
    points = 5;
  }
  // Overrides the tiers by name: the leader 阿修罗0 with strength 4000 would get 15 points, but its
  // full name contains these words. Changing that prefix or name in build_party would lose the 40.
  if (enemy_name.find("侵扰天界的阿修罗") != std::string::npos) points = 40;
  // Pairs of id and count in the order the ids first appear: 4, 7, 4 becomes two of 4, then one of
  // 7.
  std::vector<std::pair<int, int>> counted;
  for (const int id : checked(sp).get_liandan_material(points)) {
    const auto seen = std::find_if(counted.begin(), counted.end(), [id](const auto& c) { return c.first == id; });
    if (seen == counted.end()) {
      counted.emplace_back(id, 1);
    } else {
      ++seen->second;
    }
  }
  const auto herbs = item::get_item_list(item_type::lingbao).value();
  for (const auto& [id, count] : counted) {
    // A new item made from the list's entry carries the count, so the entry itself keeps its own
    // num.
    auto stack = std::make_shared<item>(checked(herbs.at(static_cast<std::size_t>(id))));
    stack->num = count;
    fight_reward.push_back(stack);
  }
}

std::shared_ptr<player> game_base_ui::creat_a_enemy(const std::string& name, bool is_random_skill, int strength,
                                                     int body_art, race r, gender_type gt, element e,
                                                     team_type team) {
  auto enemy = player::creat_player();
  // Shared by the enemies made here, so it does not tell them apart; a caller may set another, as
  // for the summoned ghost.
  enemy->id = -11;
  enemy->name = name;
  enemy->gender = gt;
  enemy->this_race = r;
  // The higher of the two values decides, as one is enough for each step: strength 80 with body
  // art 600 gives rank 3. Rank 2 is what remains from 101 to 500, and rank 1 needs both at 100 or
  // below.
  int rank = 2;
  if (strength > 4000 || body_art > 4000) {
    rank = 6;
  } else if (strength > 2000 || body_art > 2000) {
    rank = 5;
  } else if (strength > 1000 || body_art > 1000) {
    rank = 4;
  } else if (strength > 500 || body_art > 500) {
    rank = 3;
  } else if (strength <= 100 && body_art <= 100) {
    rank = 1;
  }
  enemy->change_jingjie(team, rank);
  if (e == element::physical) e = element_tool::random_element();
  enemy->body_art = body_art;
  const int main_share = strength / 2;
  enemy->set_element_value(e, main_share);
  // The rest is found by subtraction, so an odd strength loses nothing: 101 puts 50 into the main
  // element and passes on 51.
  enemy->random_other_element_value(e, strength - main_share);
  enemy->get_strength();
  // The realm and the elements are in place first: the skills drawn depend on them.
  if (is_random_skill) skill::set_random_skill(*enemy);
  // The enemy joins the party here, so a caller must not add it again; the returned pointer is the
  // same object, for adjusting it further.
  enemys.push_back(enemy);
  return enemy;
}

}  // namespace game
