/*
 * Turns a character record into the figures of one battle and answers questions about sides,
 * realms and skills during it. The constructor works in stages: it changes power and body art
 * first, derives hp, attacks and defences from them by race, then adjusts those derived figures,
 * and last makes sure there is a usable skill. A change placed in another stage gives other
 * numbers, so the order is part of the rules. Skills are copied from the record while realms are
 * shared with it, and the running battle is reached through fight_script::instace.
 */
#include "combat/fight_character.hpp"

#include <algorithm>
#include <cstdint>

#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "world/text_format.hpp"
#include "world/checked.hpp"
#include "world/god_item_value_class.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/jingjie.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {

namespace {

namespace sk = ids::skill;
namespace trait = ids::deskill;

// Resistance takes at most 80% off a hit. Only the upper end is limited here; a negative value in
// the record passes through.
constexpr float max_resistance = 0.8f;

// base + level x step, for the growth of a divine helper with its item's level.
int grown(int base, int level, int step) { return clamp_to_int(base + static_cast<std::int64_t>(level) * step); }
// Widened to 64 bits first, so that doubling a large value clamps instead of overflowing.
int doubled(int value) { return clamp_to_int(static_cast<std::int64_t>(value) * 2); }
int scaled(int value, float factor) { return truncate_to_int(static_cast<float>(value) * factor); }
// An attack made from a source value: the value times the race's factor, 1 for a source of 0.
float attack_of(int source, float factor) { return source == 0 ? 1.0f : static_cast<float>(source) * factor; }

// The training manuals: each adds a little body art or power for the battle.
struct training_manual {
  int skill_id;
  bool is_body_art;
  int bonus;
  const char* words;
};
constexpr training_manual training_manuals[] = {
    {sk::lianti_low, true, 10, "触发炼体秘籍(低级)效果:战斗额外增加10体术"},
    {sk::lianling_low, false, 10, "触发炼灵秘诀(低级)效果:战斗额外增加10灵力"},
    {sk::lianti_mid, true, 20, "触发炼体秘籍(中级)效果:战斗额外增加20体术"},
    {sk::lianling_mid, false, 20, "触发炼灵秘诀(中级)效果:战斗额外增加20灵力"},
};

// Asks the record, while has_skill asks the battle copy, which can lose a skill during the fight.
bool record_has_skill(const player& p, int id) { return skill::Contains(p.skill, id); }

// The value a sect's realm keeps, 0 when the combatant stands on no rung of that ladder.
int realm_value(const fight_character& f, team_type type, int jingjie::*field) {
  const auto realm = f.find_jingjie(type);
  return realm ? (*realm).*field : 0;
}

// The catalogue skill of that id as a fresh copy, as every learnt skill starts.
std::shared_ptr<skill> skill_copy(const skill& from) {
  auto made = std::make_shared<skill>();
  made->copy(from);
  return made;
}

}  // namespace

fight_character::fight_character(std::shared_ptr<player> p, int _team, bool is_p) {
  const player& record = checked(p);
  this_player = p;
  id = record.id;
  gender = record.gender;
  _name = or_empty(record.name);
  is_partent = is_p;
  now_god_item = record.now_god_item;
  this_race = record.this_race;
  strong_value = record.strength;
  this_element = record.get_main_element();
  body_art_value = record.body_art;

  const special_value& sp = world_state();
  if (record.has_deskill(trait::muling_zhiti)) {
    if (sp.season == 3) {
      strong_value /= 2;
      body_art_value /= 2;
    } else if (sp.season == 0) {
      strong_value = doubled(strong_value);
      body_art_value = doubled(body_art_value);
    }
  }
  for (const auto& known : record.skill) skills.push_back(skill_copy(checked(known)));
  // The side has to be known before the first write_line, since name() picks its colour by it, and
  // the side checks further down read it too.
  team = _team;
  glod = record.gold;
  wood = record.wood;
  water = record.water;
  fire = record.fire;
  ground = record.ground;
  // Cut to max_resistance even for summoned helpers: a record with 1.0 fights with 0.8.
  gold_defense = std::min(record.gold_defense, max_resistance);
  wood_defense = std::min(record.wood_defense, max_resistance);
  water_defense = std::min(record.water_defense, max_resistance);
  fire_defense = std::min(record.fire_defense, max_resistance);
  ground_defense = std::min(record.ground_defense, max_resistance);
  zhuangbei = record.zhuangbei;

  // Only the doubling happens here. The drop to 1 hp has to wait until max_hp has been derived and
  // raised, or those steps would overwrite it.
  if (record_has_skill(record, sk::xuegu)) {
    strong_value = doubled(strong_value);
    body_art_value = doubled(body_art_value);
    for (int* element_points : {&glod, &wood, &water, &fire, &ground}) *element_points = doubled(*element_points);
    write_line("触发血蛊效果:生命值变为1,灵力和体术翻倍(无视大血丹负面效果)");
  }
  // The manuals come after the doublings and before the injuries, so their bonus is not doubled
  // but is cut. Power 100 with the doubling skill and a +10 manual is 210, and the lighter injury
  // leaves 157.
  for (const auto& manual : training_manuals) {
    if (!record_has_skill(record, manual.skill_id)) continue;
    int& value = manual.is_body_art ? body_art_value : strong_value;
    value = add_clamped(value, manual.bonus);
    write_line(manual.words);
  }
  // The devouring art feeds on everyone already standing on the field; outside a battle nobody is.
  if (record_has_skill(record, sk::xitian_dafa) && fight_script::is_fighting()) {
    // Takes 40% of the power and body art of each fighter in the list at this moment, friend or
    // foe, so the result depends on who was added before. Fighters of power 100 and 50 give 40 +
    // 20.
    for (const auto& other : std::vector(fight_script::instace->fight_characters)) {
      strong_value = add_clamped(strong_value, scaled(checked(other).strong_value, 0.4f));
      body_art_value = add_clamped(body_art_value, scaled(other->body_art_value, 0.4f));
    }
  }
  if (id == 0 && team == 0 && record.has_deskill(trait::zhanchang_xianfeng)) {
    strong_value = add_clamped(strong_value, scaled(strong_value, 0.1f));
  }
  // Each matching entry multiplies again, so several injuries compound. This must precede the race
  // formulas for the loss to reach hp, attacks and defences.
  for (const auto& b : record.buff_list) {
    if (checked(b).id == ids::buff::qingshang) {
      strong_value = scaled(strong_value, 0.75f);
      body_art_value = scaled(body_art_value, 0.75f);
      write_line("触发" + b->name + "的效果:战斗属性下降25%");
    } else if (b->id == ids::buff::zhongshang) {
      strong_value = scaled(strong_value, 0.25f);
      body_art_value = scaled(body_art_value, 0.25f);
      write_line("触发" + b->name + "的效果:战斗属性下降75%");
    }
  }

  // From here on, changes to strong_value and body_art_value no longer reach the derived figures.
  // A man with power 100 and body art 50 gets max_hp 150 x 0.8 + 10 = 130, attacks 20 and 10,
  // defences 5 and 2.5.
  apply_race_formulas();
  // Speed is fixed before the element bonus and the later attack changes, so a fire fighter's
  // stronger attack does not make it faster. Attacks 20 and 10 give speed 30.
  speed = truncate_to_int(strong_attack + body_art_attack);
  // Every fighter's hp is doubled here, and the weakness trait below takes exactly that doubling
  // back: 130 becomes 260, then 130 again.
  max_hp *= 2.0f;
  if (record.has_deskill(trait::tizhi_xuruo)) max_hp *= 0.5f;
  if (!record.has_deskill(trait::wushen)) apply_element_bonus();

  const bool xuegu = record_has_skill(record, sk::xuegu);
  // With both blood skills each cancels the other's drawback: the 60% cut is skipped here and the
  // 1 hp rule below does not apply, while the doubled power and doubled max_hp both stay.
  if (record_has_skill(record, sk::daxuedan)) {
    if (!xuegu) {
      body_art_value = scaled(body_art_value, 0.4f);
      strong_value = scaled(strong_value, 0.4f);
      strong_attack *= 0.4f;
      body_art_attack *= 0.4f;
      strong_defense *= 0.4f;
      body_art_defense *= 0.4f;
    }
    max_hp *= 2.0f;
    write_line("触发大血丹效果:体术攻击和元炁攻击减少60%,最大生命上限*2倍(无视血蛊负面效果)");
  }
  if (record.has_deskill(trait::zhuwang_zhizi)) max_hp += static_cast<float>(sp.zhuwangzhizi_other_maxhp);
  if (record_has_skill(record, sk::houtu_zhiti)) max_hp += 500.0f;
  // Overwrites the flat additions above, so the 500 extra hp is lost as well. Steps below can
  // still replace or scale the 1.
  if (xuegu && !record_has_skill(record, sk::daxuedan)) max_hp = 1.0f;
  if (record_has_skill(record, sk::jushou_zhiqu)) {
    speed /= 2;
    // Replaces all hp worked out so far by the age: 20 years give 10000, whatever the race or
    // element.
    max_hp = static_cast<float>(static_cast<std::int64_t>(record.age) * 500);
  }
  // The disaster monster fights with what it has left, in its own battle only.
  if (team == 1 && fight_script::is_fighting() && fight_script::instace->fight_id == sp.world_nd.fight_id &&
      name().find(sp.world_nd.name) != std::string::npos) {
    // The stored hp replaces the computed maximum, so the monster's bar starts full at what it has
    // left. The trait and skill just below would still scale it.
    max_hp = sp.world_nd.monster_hp;
  }
  if (record.has_deskill(trait::qingdeng_dushou)) max_hp *= 0.7f;
  if (record_has_skill(record, sk::yuanli_huti)) {
    // Each point of the realm's value adds 1% of max_hp: 30 points turn 1000 into 1300. Without
    // that realm nothing is added.
    max_hp += max_hp * 0.01f * static_cast<float>(realm_value(*this, team_type::fengu, &jingjie::fengujiao_yuanli));
  }
  // hp starts from the finished maximum. Any later step that changes max_hp has to change hp with
  // it.
  hp = max_hp;
  for (const auto& b : record.buff_list) {
    if (checked(b).id != ids::buff::xuanqing_zhidu) continue;
    // Lowers hp alone, so the fighter starts wounded and can be healed up to the full maximum.
    hp *= 0.8f;
    write_line("触发玄青之毒的效果:生命减少20%");
  }
  if (record.id == ids::partner::jingyao && team == 0 && record.zhuangbei == ids::item::zhuangbei::kuzhu_fu.id) {
    body_art_defense *= 0.5f;
    fight_tool::update_fight_text("靖瑶触发苦珠符效果:靖瑶体术防御减半");
  }
  if (record_has_skill(record, sk::meigu_zhiti)) {
    // 40 points of the realm's value add 2 to both defences. The bonus is flat, so it counts most
    // for fighters with low defence.
    const float charm = static_cast<float>(realm_value(*this, team_type::hehuan, &jingjie::meishu)) * 0.05f;
    strong_defense += charm;
    body_art_defense += charm;
  }
  if (record_has_skill(record, sk::fenyu_jue)) chaofeng = true;
  if (record_has_skill(record, sk::jianxin_tongming)) {
    // The division is between integers, so only full steps of 200 count: 199 gives k = 0, and 450
    // gives k = 2, which triples the figures below. Scaling hp and max_hp by the same factor keeps
    // a starting wound in proportion. Speed is not touched.
    const float k = static_cast<float>(realm_value(*this, team_type::jianyi, &jingjie::jianyi) / 200);
    for (int* element_points : {&glod, &wood, &water, &fire, &ground}) {
      *element_points = add_clamped(*element_points, scaled(*element_points, k));
    }
    hp *= 1.0f + k;
    max_hp *= 1.0f + k;
    strong_attack *= 1.0f + k;
    body_art_attack *= 1.0f + k;
    strong_defense *= 1.0f + k;
    body_art_defense *= 1.0f + k;
  }
  // Comes last because the default skill is chosen by comparing the finished attacks.
  keep_an_active_skill();
}

void fight_character::keep_an_active_skill() {
  // Skills whose target type is deskill do not count as usable, so a fighter with nothing else, or
  // with an empty list, gets a default. Equal attacks choose the body-art strike.
  const bool has_active = std::any_of(skills.begin(), skills.end(), [](const auto& s) {
    return checked(s).target_type != skill::target_types::deskill;
  });
  if (has_active) return;
  const int default_attack = strong_attack > body_art_attack ? sk::lingli_chongji : sk::tishu_daji;
  skills.push_back(skill_copy(checked(skill::get_skill_by_id(default_attack))));
}

std::shared_ptr<fight_character> fight_character::whole_side(const std::string& words) {
  auto record = player::creat_player();
  // The made-up id keeps rules tied to id 0 from firing while the constructor runs on this record.
  record->id = ids::fighter::made;
  record->name = words;
  return std::make_shared<fight_character>(record, all_targets_team, true);
}

void fight_character::apply_race_formulas() {
  const int s = strong_value;
  const int b = body_art_value;
  const float sum = static_cast<float>(static_cast<std::int64_t>(s) + b);
  // A source of 0 still gives an attack of 1, but its defence is 0. The factors can pull apart: a
  // ghost with body art 100 has a body-art attack of 1 and a defence of 50.
  const auto set = [&](float hp_of_sum, float hp_base, float sa, float ba, float sd, float bd) {
    max_hp = sum * hp_of_sum + hp_base;
    strong_attack = attack_of(s, sa);
    body_art_attack = attack_of(b, ba);
    strong_defense = static_cast<float>(s) * sd;
    body_art_defense = static_cast<float>(b) * bd;
  };
  // There is no default case: a race added to the enum needs a line here, or its attacks and
  // defences stay 0.
  switch (this_race) {
    case race::man: set(0.8f, 10.0f, 0.2f, 0.2f, 0.05f, 0.05f); break;
    case race::sprite: set(1.2f, 15.0f, 0.1f, 0.25f, 0.05f, 0.1f); break;
    case race::doll: set(1.0f, 10.0f, 0.25f, 0.15f, 0.1f, 0.05f); break;
    case race::fish_man: set(0.6f, 10.0f, 0.3f, 0.1f, 0.15f, 0.05f); break;
    case race::god:
    case race::asure: set(1.0f, 10.0f, 1.0f, 1.0f, 0.4f, 0.4f); break;
    case race::ghost:
    case race::corpse: set(0.6f, 10.0f, 0.35f, 0.01f, 0.1f, 0.5f); break;
    case race::garuda:
    case race::dragon: set(1.0f, 10.0f, 0.6f, 0.8f, 0.3f, 0.3f); break;
  }
}

void fight_character::apply_element_bonus() {
  // Runs after speed is set, so gold and wind scale the finished number: 30 becomes 36 or 33.
  // Poison trades half its strong attack for defence and hp.
  switch (this_element) {
    case element::gold: speed = truncate_to_int(static_cast<float>(speed) * 1.2f); break;
    case element::water:
      strong_defense *= 1.15f;
      body_art_defense *= 1.15f;
      break;
    case element::fire: strong_attack *= 1.25f; break;
    case element::ground: max_hp *= 1.25f; break;
    case element::poison:
      strong_attack *= 0.5f;
      strong_defense *= 1.25f;
      body_art_defense *= 1.25f;
      max_hp *= 1.5f;
      break;
    case element::wind: speed = truncate_to_int(static_cast<float>(speed) * 1.1f); break;
    case element::wood:
    case element::physical: break;
  }
}

void fight_character::write_line(const std::string& words) const { fight_tool::update_fight_text(name() + words); }

std::string fight_character::name() const {
  if (team == 1) return process_color::red(_name);
  if (team == 0) return process_color::green(_name);
  return _name;
}

std::vector<std::shared_ptr<jingjie>>& fight_character::jingjies() const { return checked(this_player).jingjie_list; }

std::shared_ptr<jingjie> fight_character::find_jingjie(team_type type) const {
  for (const auto& realm : jingjies()) {
    if (checked(realm).type == type) return realm;
  }
  return nullptr;
}

std::shared_ptr<jingjie> fight_character::find_max_rank_jingjie() const {
  std::shared_ptr<jingjie> best;
  for (const auto& realm : jingjies()) {
    if (!best || checked(realm).rank > best->rank) best = realm;
  }
  return best;
}

int fight_character::max_rank() const {
  const auto best = find_max_rank_jingjie();
  return best ? best->rank : 0;
}

bool fight_character::is_enemy(const fight_character& f) const {
  // Sides 0 and 2 stand together against 1. For a placeholder the test is one-sided: asked itself
  // it calls anyone an enemy, while fighters of sides 0 to 2 do not count it as theirs.
  if (team == 0 || team == 2) return f.team == 1;
  if (team == 1) return f.team == 0 || f.team == 2;
  return true;
}

std::vector<std::shared_ptr<fight_character>> fight_character::get_enemy_targets() const {
  std::vector<std::shared_ptr<fight_character>> targets;
  // A placeholder gets an empty list here, although is_enemy would answer true for it. The list is
  // not filtered by hp.
  if (team != 0 && team != 1 && team != 2) return targets;
  for (const auto& f : fight_script::instace->fight_characters) {
    const int side = checked(f).team;
    if ((side == 0 || side == 1 || side == 2) && is_enemy(*f)) targets.push_back(f);
  }
  return targets;
}

void fight_character::remove_defense(float value, bool is_strength) {
  if (has_skill(sk::wanfa_bujin)) return;
  (is_strength ? strong_defense : body_art_defense) -= value;
}

bool fight_character::has_skill(int skill_id) const { return skill::Contains(skills, skill_id); }

void fight_character::god_item_start() {
  if (now_god_item == -1) return;
  const int level = god_item_value_class::get_level(checked(this_player), now_god_item);
  auto helper = player::creat_player();
  // A made-up fighter: the main player's own rules must not fire for it.
  helper->id = ids::fighter::made;
  helper->this_race = race::god;
  helper->gender = gender_type::female;
  // Starts from an empty list, so the helper knows only the skills added below.
  helper->skill.clear();
  bool taunts = false;
  if (now_god_item == ids::item::god_item::fenghuang_gu_renou.id) {
    helper->name = "凤凰骨人偶";
    // At level 3 this helper has power 460, body art 1300 and fire 1600. As a god it attacks with
    // the full values.
    helper->strength = grown(400, level, 20);
    helper->body_art = grown(1000, level, 100);
    helper->fire = grown(1000, level, 200);
    skill::add_skills(
        *helper,
        std::vector<vector2_int>{{sk::niepan_zhiqu, 1}, {sk::fenghuang_yuhuo, 1}, {sk::fenghuang_zhiyu, 1}, {sk::shengming_qiangren, 1}});
    helper->fire_defense = 0.2f;
  } else if (now_god_item == ids::item::god_item::bihai_baoluo.id) {
    helper->name = "碧海宝螺";
    helper->strength = grown(2000, level, 20);
    helper->body_art = grown(500, level, 100);
    helper->water = grown(2000, level, 200);
    skill::add_skill(*helper, sk::canghai_bo, 5);
    helper->water_defense = 1.0f;
    taunts = true;
  } else {
    return;
  }
  auto summoned = std::make_shared<fight_character>(helper, team, false);
  // Set after construction because the constructor raises this flag only for one skill, which the
  // helper does not have.
  if (taunts) summoned->chaofeng = true;
  // Grows the battle's own list, which can invalidate iterators into it; a loop that calls this
  // must walk a copy.
  fight_script::instace->fight_characters.push_back(summoned);
}

}  // namespace game
