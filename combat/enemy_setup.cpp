#include "combat/enemy_setup.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

#include "combat/fight_character.hpp"
#include "engine/random.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/element_tool.hpp"
#include "world/enemy_party.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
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
// them before the battle. The parties are the rows of enemy_party.json; what a row cannot say is
// one of the special cases below, named by the row.
namespace game {

namespace {

constexpr element any_element = element::physical;

int rnd(int min, int max) { return engine::random::range(min, max); }
gender_type any_gender() { return static_cast<gender_type>(rnd(0, 2)); }

// All of the power in one element.
void only_element(player& p, element e) {
  const int all = p.strength;
  for (const element other : {element::gold, element::wood, element::water, element::fire, element::ground}) {
    p.set_element_value(other, other == e ? all : 0);
  }
}

void add_skills(player& p, const std::vector<party_skill>& skills) {
  for (const party_skill& s : skills) skill::add_skill(p, s.id, s.level.draw());
}

// One enemy of a member row, drawn in the order saved games replay.
std::shared_ptr<player> make_member(game_base_ui& ui, const party_member& m, const std::string& name) {
  int strength = 0;
  int body_art = 0;
  std::optional<gender_type> gender = m.gender;
  std::optional<race> r = m.this_race;
  const auto draw_kind = [&] {
    if (!gender) gender = any_gender();
    if (!r) r = static_cast<race>(rnd(0, 3));
  };
  if (m.strength_drawn_first) {
    strength = m.strength.draw();
    body_art = m.body_art.draw();
    draw_kind();
  } else {
    draw_kind();
    body_art = m.body_art.draw();
    strength = m.strength.draw();
  }
  if (m.strength_below_player) strength = std::max(0, checked(ui.p).strength - strength);
  auto enemy = ui.creat_a_enemy(name, m.random_skill, strength, body_art, *r, *gender, m.this_element, m.team);
  if (m.age) enemy->age = m.age->draw();
  if (!m.skills.empty()) enemy->skill.clear();
  add_skills(*enemy, m.skills);
  add_skills(*enemy, m.added_skills);
  if (m.zhuangbei) enemy->zhuangbei = *m.zhuangbei;
  for (const auto& [e, value] : m.resistances) {
    switch (e) {
      case element::gold: enemy->gold_defense = value; break;
      case element::wood: enemy->wood_defense = value; break;
      case element::water: enemy->water_defense = value; break;
      case element::fire: enemy->fire_defense = value; break;
      case element::ground: enemy->ground_defense = value; break;
      default: throw std::invalid_argument("a party row sets a resistance of no element of the five");
    }
  }
  if (m.other_elements_empty) {
    only_element(*enemy, m.this_element);
  } else if (m.element_holds_whole_power) {
    enemy->set_element_value(m.this_element, enemy->strength);
  }
  for (const auto& [team, rank] : m.jingjie) enemy->change_jingjie(team, rank);
  return enemy;
}

// Every enemy of a row's members, in their order; returns the last one made, null when none is.
std::shared_ptr<player> add_members(game_base_ui& ui, const enemy_party& party) {
  std::shared_ptr<player> last;
  for (const party_member& m : party.members) {
    const int count = m.count + (m.per_partner ? static_cast<int>(ui.partners.size()) : 0);
    for (int i = 0; i < count; ++i) {
      last = make_member(ui, m, m.numbered_from ? m.name + std::to_string(*m.numbered_from + i) : m.name);
    }
  }
  return last;
}

// The row of a special case; a missing one is a fault of the pack, which the content check names.
enemy_party special_row(std::string_view special, int variant) {
  auto row = enemy_party::get_special_party(special, variant);
  if (!row) {
    throw std::runtime_error("enemy_party.json holds no row " + std::string(special) + " " + std::to_string(variant));
  }
  return *std::move(row);
}

// One of the four guardians still alive, drawn from the pool; none when all have fallen.
void add_guardian(game_base_ui& ui) {
  course::display_course(ids::course::sixiang);
  const auto& pool = ui.sp->sixiang_pool;
  if (pool.empty()) return;
  const element e = pool.at(static_cast<std::size_t>(rnd(0, static_cast<int>(pool.size()))));
  const bool own_row = e == element::gold || e == element::wood || e == element::water;
  // The fourth row is 百薇's, who stands for any element but the first three.
  const enemy_party row = special_row(party_special::guardian, static_cast<int>(own_row ? e : element::fire));
  only_element(checked(add_members(ui, row)), e);
}

// The hunters that the player's bounty brings, one more for every partner.
void add_bounty_hunters(game_base_ui& ui) {
  const int bounty = ui.p->reward_money;
  if (bounty > 200 && !ui.sp->sixiang_pool.empty()) {
    add_guardian(ui);
    return;
  }
  const int tier = bounty > 100  ? party_special::bounty_bagua
                   : bounty > 50 ? party_special::bounty_chumo
                                 : party_special::bounty_zhanyao;
  add_members(ui, special_row(party_special::bounty, tier));
}

// The ghost that the summoning array calls: its grade gives the row, its kind the name and the
// sacrifice it knows.
void add_summoned_ghost(game_base_ui& ui) {
  if (const auto& t = ui.sp->now_team_task; t && t->small_type == 1) t->add_process(1);
  const int kind = ui.sp->wanguizong_zhaogui_gui.key;
  const int grade = ui.sp->wanguizong_zhaogui_gui.value;
  if (grade < 1 || grade > 5) return;
  player& ghost = checked(add_members(ui, special_row(party_special::ghost, grade)));
  static const std::map<int, int> sacrifices = {
      {0, ids::skill::gui_shiqi}, {1, ids::skill::gui_shiti}, {2, ids::skill::gui_sanqi}, {3, ids::skill::gui_pojia}};
  if (const auto s = sacrifices.find(kind); s != sacrifices.end()) skill::add_skill(ghost, s->second, 1);
  ghost.name = team::get_gui_name(kind).first;
  ghost.reward_money = grade;
  ghost.id = kind;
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
  const place_factor f = found == places.end() ? place_factor{0.8f, 1.4f, any_element} : found->second;
  ui.enemy_qianzhui = map_tool::get_map_name_dictionary().value_or(place, "") + "的";
  const float f1 = engine::random::range(f.low, f.high);
  const float f2 = engine::random::range(f.low, f.high);
  ui.creat_a_enemy("妖物", true, truncate_to_int(static_cast<float>(ui.p->strength) * f1),
                   truncate_to_int(static_cast<float>(ui.p->body_art) * f2), race::sprite, any_gender(), f.e,
                   team_type::none);
}

// 洛雪合 and the like among the world's characters, made when not there yet.
std::shared_ptr<player> character_of_the_world(int id) {
  if (const auto found = npc_tool::find_character_by_id(id)) return found;
  npc_tool::add_npc(id);
  return npc_tool::find_character_by_id(id);
}

void build_party(game_base_ui& ui, int event_id, int open_id) {
  const auto row = enemy_party::get_party_of_fight(event_id);
  if (!row) return;
  const std::string_view special = row->special;
  // A wanted man's words come with his grade, and stay when the open event has none.
  if (special != party_special::wanted_man) ui.enemy_qianzhui = row->qianzhui;
  if (row->partner_joins && !partner_tool::check_contains_partner(*row->partner_joins)) {
    partner_tool::add_partner(*row->partner_joins);
  }
  if (row->world_character) ui.enemys.push_back(character_of_the_world(*row->world_character));
  if (special.empty()) {
    add_members(ui, *row);
  } else if (special == party_special::bounty) {
    add_bounty_hunters(ui);
  } else if (special == party_special::guardian) {
    add_guardian(ui);
  } else if (special == party_special::ghost) {
    add_summoned_ghost(ui);
  } else if (special == party_special::offering) {
    const int v = ui.sp->event_ordinary_value1;
    if (v >= 0 && v <= 3) add_members(ui, special_row(party_special::offering, v));
  } else if (special == party_special::wanted_man) {
    // The grade is the open event's, which the bureau's notice names.
    if (const auto graded = enemy_party::get_special_party(party_special::wanted_man, open_id)) {
      ui.enemy_qianzhui = graded->qianzhui;
      add_members(ui, *graded);
    }
  } else if (special == party_special::selected_character) {
    if (ui.now_select_character) ui.enemys.push_back(ui.now_select_character);
  } else if (special == party_special::place_monster) {
    add_place_monster(ui);
  } else {
    throw std::runtime_error("enemy_party.json names a special case the set-up does not know: " + row->special);
  }
}

// The trait-4 sheet of every enemy, read off a combatant made for the purpose.
std::string insight_sheet(const std::vector<std::shared_ptr<player>>& party) {
  std::string sheet = "\n#触发天眼被动#:\n";
  try {
    for (const auto& enemy : party) {
      const player& e = checked(enemy);
      const fight_character f(enemy, 1, true);
      sheet += "敌人名称:" + e._name() + "\n";
      sheet += std::string("性别:") + (e.gender == gender_type::male ? "男" : "女") + "\n";
      sheet += "体术:" + std::to_string(e.body_art) + "\n";
      sheet += e.get_power_name() + ":" + std::to_string(e.strength) + "\n";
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
  while (drawn.size() < 4) {
    const int id = rnd(1, count);
    if (std::find(drawn.begin(), drawn.end(), id) == drawn.end()) drawn.push_back(id);
  }
  const bool any_damage = std::any_of(drawn.begin(), drawn.end(), [](int id) {
    return checked(skill::get_skill_by_id(id)).skill_type == skill::skill_types::pain;
  });
  if (!any_damage) {
    drawn.erase(drawn.begin());
    drawn.push_back(p.body_art < p.strength ? ids::skill::lingli_chongji : ids::skill::tishu_daji);
  }
  for (const int id : drawn) {
    const int levels = static_cast<int>(checked(skill::get_skill_by_id(id)).level_up_exp.size());
    skill::add_skill(p, id, rnd(1, levels + 2));
  }
}

}  // namespace

void creat_enemy(game_base_ui& ui, int event_id) {
  player& hero = checked(ui.p);
  if (hero.has_deskill(ids::deskill::suiji_gongfa)) redraw_player_skills(hero);
  ui.enemys.clear();
  const auto open = event_system::now_event;
  const int open_id = open ? open->id : event_id;
  build_party(ui, event_id, open_id);
  if (ui.enemys.empty()) return;
  ui.fight_id = open_id;
  ui.enemys_temple = ui.enemys.front();
  const std::string first_name = or_empty(ui.enemys_temple->name);
  const std::string& prefix = ui.enemy_qianzhui;
  const bool bare = prefix.find("天庭") != std::string::npos || prefix.find("山海司") != std::string::npos ||
                    prefix.find("焚谷教") != std::string::npos;
  ui.enemy_name = bare ? first_name : prefix + first_name;
  ui.fight_reward.clear();
  if (auto keeper = std::dynamic_pointer_cast<npc>(ui.enemys_temple)) {
    // The loot is chosen now so that the offer reads the same; it leaves the bag at the handover.
    item::clear_bag_negavite_item(keeper->bag);
    auto left = keeper->bag;
    if (!left.empty()) {
      const std::size_t n = std::max<std::size_t>(1, left.size() / 2);
      for (std::size_t i = 0; i < n; ++i) {
        const auto at = left.begin() + rnd(0, static_cast<int>(left.size()));
        ui.fight_reward.push_back(*at);
        left.erase(at);
      }
    }
  } else {
    process_fight_reward_list(ui);
  }
  if (!open) return;
  open->info += "\n敌人境界:\n";
  for (const auto& realm : ui.enemys_temple->jingjie_list) open->info += checked(realm).get_jingjie_name() + "\n";
  if (hero.has_deskill(ids::deskill::tianyan)) open->info += insight_sheet(ui.enemys);
}

void process_fight_reward_list(game_base_ui& ui) {
  const player& first = checked(ui.enemys_temple);
  int points = 2;
  if (first.strength > 400 || first.body_art > 250) {
    points = 15;
  } else if (first.strength > 50 || first.body_art > 50) {
    points = 10;
  } else if (first.strength > 25 || first.body_art > 20) {
    points = 5;
  }
  if (ui.enemy_name.find("侵扰天界的阿修罗") != std::string::npos) points = 40;
  std::vector<std::pair<int, int>> counted;
  for (const int id : checked(ui.sp).get_liandan_material(points)) {
    const auto seen = std::find_if(counted.begin(), counted.end(), [id](const auto& c) { return c.first == id; });
    if (seen == counted.end()) {
      counted.emplace_back(id, 1);
    } else {
      ++seen->second;
    }
  }
  const auto herbs = item::get_item_list(item_type::lingbao).value();
  for (const auto& [id, count] : counted) {
    auto stack = std::make_shared<item>(checked(herbs.at(static_cast<std::size_t>(id))));
    stack->num = count;
    ui.fight_reward.push_back(stack);
  }
}

}  // namespace game
