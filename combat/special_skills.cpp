#include <algorithm>
#include <cstdint>
#include <functional>

#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/running_life.hpp"
#include "world/text_format.hpp"

// The skills below 90 that follow a rule of their own rather than the ordinary one. Skills whose
// rules differ only in element, in what the damage is made of and in what rides on the hit share
// one row of a table; the rest have a handler each.
namespace game {

namespace {

namespace sk = ids::skill;
using fighter_list = std::vector<std::shared_ptr<fight_character>>;

std::string level_of(const skill& s) { return std::to_string(s.level); }

float value_at(const skill& s, std::size_t i) { return s.skill_values.at(i); }

// A figure in the colour of its element; physical figures are grey.
std::string figure(float v, element e) {
  return e == element::physical ? process_color::grey(general_float_text(v))
                                : process_color::purple(general_float_text(v), e);
}

std::string green_figure(float v) { return process_color::green(general_float_text(v)); }

// Whether a fighter still stands: the death check removes those below a tenth of a point.
bool standing(const fight_character& f) { return f.hp >= 0.1f; }

void drop(fighter_list& l, const fight_character& f) {
  l.erase(std::remove_if(l.begin(), l.end(), [&](const auto& x) { return x.get() == &f; }), l.end());
}

// What a transformation keeps of the body art, takes of the power, and multiplies in battle.
struct transformation {
  int id;
  float kept_body_art;
  float lost_strength;
  float combat_factor;
};
constexpr transformation transformations[] = {
    {sk::bianshen_17, 0.7f, 0.3f, 1.5f},
    {sk::bianshen_18, 0.5f, 0.5f, 2.0f},
    {sk::bianshen_19, 0.4f, 0.6f, 2.5f},
};

}  // namespace

// Everything one special skill's rule works with: who acts on whom with what, and the action's
// options, counter result and last damage figure that the shared tail reads afterwards.
struct fight_script::special_action {
  fight_script& battle;
  fight_character& actor;
  fight_character& target;
  skill& s;
  pain_info& options;
  int& kezhi;
  float& last_damage;

  float v(std::size_t i) const { return value_at(s, i); }
  std::string name() const { return or_empty(s.name); }
  // One hit through the skill step; the shown and remembered figure is what it dealt.
  float hit(fight_character& on, float amount, element e) {
    last_damage = battle.process_skill_pain(on, s, amount, e, kezhi, actor, &options);
    return last_damage;
  }
  void main_line(const std::string& line) { battle.display_string.at(0) = line; }
  void line(const std::string& text) { battle.display_string.push_back(text); }
  // "{actor}对{target}使用{skill}[LV{level}]" and what follows it.
  std::string opening(const fight_character& on) const {
    return compose("{0}对{1}使用{2}[LV{3}]", {actor.name(), on.name(), name(), level_of(s)});
  }
  std::string standard(float dealt, element e) const { return opening(target) + "造成" + figure(dealt, e) + "伤害"; }
  // The fighters of the list on the actor's own side that are captured ghosts.
  fighter_list own_ghosts() const {
    fighter_list ghosts;
    for (const auto& f : battle.fight_characters) {
      if (checked(f).is_wanguizongxiaogui && !actor.is_enemy(*f)) ghosts.push_back(f);
    }
    return ghosts;
  }
};

namespace {

using action = fight_script::special_action;

// ---- Single hits on the target: what the damage is made of, its element, what rides on it.

// The charm of the main player's hehuan realm, a tenth more with the string of coins in the bag.
float charm_of_main_player() {
  const player& p = main_player();
  const auto realm = p.find_jingjie(team_type::hehuan);
  float charm = realm ? static_cast<float>(realm->meishu) : 0.0f;
  if (item::check_have_item(p.bag, ids::item::wupin::tongqian_chuan.id, item_type::wupin, 1)) charm *= 1.1f;
  return charm;
}

float fire_points(action& a) { return a.v(0) * static_cast<float>(a.actor.fire); }
float fire_gap(action& a) { return a.v(0) * static_cast<float>(a.actor.fire - a.target.fire); }
float target_life(action& a) { return a.v(0) * a.target.max_hp; }
float charm(action& a) { return a.v(0) * charm_of_main_player(); }
float body_art_and_wood(action& a) { return a.v(0) * (a.actor.body_art_attack + static_cast<float>(a.actor.wood)); }
float strong(action& a) { return a.v(0) * a.actor.strong_attack; }
float strong_and_body_art(action& a) { return a.v(0) * a.actor.strong_attack + a.v(1) * a.actor.body_art_attack; }
float ground_points(action& a) { return a.v(0) * static_cast<float>(a.actor.ground); }
// The purse strike spends three tenths of the main player's money as it is made.
float spend_purse(action& a) {
  player& p = main_player();
  const float damage = a.v(0) * static_cast<float>(p.money);
  p.money = truncate_to_int(static_cast<float>(p.money) * 0.7f);
  return damage;
}

// After the hit; the standard main line is written before a rider runs, so a rider may add lines
// behind it or write its own main line.
void holy_flame_spreads(action& a, float dealt) {
  for (const auto& other : std::vector(a.battle.fight_characters)) {
    if (other.get() == &a.target || !a.actor.is_enemy(*other) || !standing(*other)) continue;
    int ignored = 0;
    const float d = a.battle.process_pain(*other, 0.2f * dealt, element::fire, ignored, a.actor, &a.options);
    a.line(other->name() + "因为圣焰诀范围效果受到" + figure(d, element::fire) + "伤害");
  }
}

void drink_life(action& a, float dealt) {
  const float healed = a.actor.recovery(std::min(a.v(1) * a.actor.max_hp, 1000.0f));
  a.main_line(a.opening(a.target) + "造成" + figure(dealt, element::wood) + "伤害并回复" + green_figure(healed) +
              "生命");
}

void break_guard(action& a, float dealt) {
  a.target.remove_defense(0.1f * a.target.body_art_defense, false);
  a.target.remove_defense(0.1f * a.target.strong_defense, true);
  a.main_line(a.opening(a.target) + "造成" + figure(dealt, element::ground) + "伤害并减少" + a.target.name() +
              "10%灵力防御和体术防御");
}

struct single_hit {
  std::vector<int> ids;
  element e;
  float (*damage)(action&);
  void (*after)(action&, float) = nullptr;
};

const std::vector<single_hit>& single_hits() {
  static const std::vector<single_hit> rows = {
      {{sk::longyan_shu, sk::fenghuang_yuhuo}, element::fire, fire_points},
      {{sk::zhuque_13}, element::fire, fire_gap},
      {{sk::bingfeng_qianli}, element::water, target_life},
      {{sk::hehuan_dizi_b, sk::hehuan_dizi_a, sk::baimei_shixin}, element::wood, charm},
      {{sk::qinglong_38}, element::physical, body_art_and_wood},
      {{sk::sanjin_jue}, element::gold, spend_purse},
      {{sk::fengu_huoshu, sk::fengu_dizi_a}, element::fire, strong},
      {{sk::fengu_dizi_b}, element::fire, strong, holy_flame_spreads},
      {{sk::qinglong_37}, element::wood, strong, drink_life},
      {{sk::huangzai_tunshi}, element::ground, ground_points, break_guard},
      {{sk::fanan_yin, sk::shanhai_dizi_a, sk::shanhai_dizi_b}, element::ground, strong_and_body_art},
      // The element arts: their riders ride inside the skill step.
      {{sk::liaoyuan_huo, sk::fentian_yan}, element::fire, strong},
      {{sk::hanshui_shi, sk::canghai_bo}, element::water, strong},
      {{sk::chunfeng_hua, sk::kumu_fengchun}, element::wood, strong},
      {{sk::houtu_dun, sk::shanyue_bi}, element::ground, strong},
      {{sk::leiming_zhi, sk::jinlei_zhan}, element::gold, strong},
      {{sk::wandu_zhang, sk::shixin_du}, element::poison, strong},
      {{sk::liufeng_bu, sk::xuying_bu}, element::wind, strong},
  };
  return rows;
}

void strike_once(action& a, const single_hit& row) {
  const float dealt = a.hit(a.target, row.damage(a), row.e);
  a.main_line(a.standard(dealt, row.e));
  if (row.after) row.after(a, dealt);
}

// ---- Ghost sacrifices: the ghost gives itself up to weaken one side of the target.

enum class weakened { body_art_attack, strong_attack, strong_defense, body_art_defense };

struct sacrifice {
  int id;
  weakened what;
  bool by_level;  // the cut grows with the ghost's level, else with its kind
  const char* words;
};

constexpr sacrifice sacrifices[] = {
    {sk::gui_shiti, weakened::body_art_attack, false, "的体术攻击"},
    {sk::gui_shiqi, weakened::strong_attack, false, "的元炁攻击"},
    {sk::gui_sanqi, weakened::strong_defense, true, "的元炁防御"},
    {sk::gui_pojia, weakened::body_art_defense, true, "的体术防御"},
};

void give_up_self(action& a, const sacrifice& row) {
  if (a.actor.team == 0) a.actor.hp = -1.0f;
  // A ghost's kind is its record's id, its level the record's bounty; a cut is never more than all.
  const int grade = row.by_level ? checked(a.actor.this_player).reward_money : a.actor.id;
  const int percent = std::clamp(grade, 0, 25) * 4;
  const float share = static_cast<float>(percent) / 100.0f;
  fight_character& t = a.target;
  switch (row.what) {
    case weakened::body_art_attack: t.body_art_attack *= 1.0f - share; break;
    case weakened::strong_attack: t.strong_attack *= 1.0f - share; break;
    case weakened::strong_defense: t.remove_defense(t.strong_defense * share, true); break;
    case weakened::body_art_defense: t.remove_defense(t.body_art_defense * share, false); break;
  }
  a.main_line(a.opening(t) + "降低目标" + std::to_string(percent) + "%" + row.words);
}

// ---- Ghost intent: the captured ghosts on the actor's side lend their levels to the blow.

void ghost_intent(action& a, bool ghosts_follow) {
  int levels = 0;
  for (const auto& g : a.own_ghosts()) levels = add_clamped(levels, g->extra_jianyi);
  const float dealt = a.hit(a.target, a.v(0) * static_cast<float>(levels), element::wood);
  a.main_line(a.standard(dealt, element::wood));
  if (!ghosts_follow) return;
  for (const auto& g : a.own_ghosts()) {
    if (!standing(a.target)) break;
    if (!standing(*g)) continue;
    int k = 0;
    const float d = a.battle.process_pain(a.target, g->strong_attack, g->this_element, k, *g, nullptr);
    a.line(g->name() + "因为万鬼极渊对" + a.target.name() + "造成" + figure(d, g->this_element) + "伤害" +
           fight_tool::is_kezhi_string(k));
  }
}

// ---- Several hits.

void sword_rain(action& a) {
  const float count = a.v(1);
  for (int hits = 0; static_cast<float>(hits) < count && standing(a.target); ++hits) {
    a.hit(a.target, a.v(0) * static_cast<float>(a.actor.glod), element::gold);
  }
  a.main_line(a.opening(a.target) + "造成" + figure(a.last_damage, element::gold) + " * " + general_float_text(count) +
              "伤害");
}

void three_blows(action& a) {
  for (int hits = 0; hits < 3 && standing(a.target); ++hits) {
    a.hit(a.target, a.v(0) * a.actor.body_art_attack, element::physical);
  }
  a.main_line(a.opening(a.target) + "造成 3 * " + general_float_text(a.last_damage) + "伤害");
}

void draining_strikes(action& a) {
  a.main_line(a.opening(a.target));
  for (int strikes = 0; static_cast<float>(strikes) < a.v(1) && standing(a.target); ++strikes) {
    const float dealt = a.hit(a.target, a.v(0) * static_cast<float>(a.actor.wood), element::wood);
    const float healed = a.actor.recovery(dealt * a.v(2));
    a.line(compose("{0}[LV{1}]造成{2}伤害并恢复{3}生命",
                   {a.name(), level_of(a.s), figure(dealt, element::wood), general_float_text(healed)}));
  }
  const bool sword_case =
      item::check_have_item(checked(a.actor.this_player).bag, ids::item::fabao::qinghe_jianxia.id, item_type::fabao, 1);
  if (!sword_case && standing(a.target)) a.actor.jianyi_effect(a.target);
}

void heavens_rain(action& a) {
  a.main_line(a.opening(a.target));
  fighter_list left = a.actor.get_enemy_targets();
  left.erase(std::remove_if(left.begin(), left.end(), [](const auto& f) { return !standing(*f); }), left.end());
  if (left.empty()) return;
  const float n = static_cast<float>(left.size());
  const float water = static_cast<float>(a.actor.water);
  const auto strike = [&](fight_character& on, float amount) {
    const float dealt = a.hit(on, amount, element::water);
    a.line(compose("{0}[LV{1}]对{2}造成{3}伤害", {a.name(), level_of(a.s), on.name(), figure(dealt, element::water)}));
  };
  if (a.v(0) > n) {
    // Fewer foes than drops of the storm: each foe takes a larger share.
    const float amount = water * (a.v(1) + a.v(1) * (a.v(0) - n) / n);
    for (const auto& enemy : left) strike(*enemy, amount);
    return;
  }
  const float amount = water * a.v(1);
  strike(a.target, amount);
  drop(left, a.target);
  for (int i = 1; i < truncate_to_int(a.v(0)) && !left.empty(); ++i) {
    const auto next = left.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(left.size()))));
    strike(*next, amount);
    drop(left, *next);
  }
}

// ---- Whole sides.

void whole_side_line(action& a) { a.main_line(a.opening(a.target) + "造成伤害"); }

void golden_sweep(action& a) {
  whole_side_line(a);
  for (const auto& f : std::vector(a.battle.fight_characters)) {
    if (f->team == a.actor.team || !standing(*f)) continue;
    a.hit(*f, a.v(0) * static_cast<float>(a.actor.glod), element::gold);
  }
}

void twin_sweep(action& a) {
  whole_side_line(a);
  for (const std::size_t pass : {std::size_t{0}, std::size_t{1}}) {
    for (const auto& f : std::vector(a.battle.fight_characters)) {
      if (!a.actor.is_enemy(*f) || !standing(*f)) continue;
      a.hit(*f, a.v(pass) * static_cast<float>(a.actor.glod), element::gold);
    }
  }
}

void butterfly_swarm(action& a) {
  whole_side_line(a);
  const float share = a.actor.team == 1 ? 0.05f : 0.01f;
  float sum = 0.0f;
  for (const auto& f : std::vector(a.battle.fight_characters)) {
    if (!a.actor.is_enemy(*f) || !standing(*f)) continue;
    const float amount = f->max_hp * share;
    sum += amount;
    a.hit(*f, amount, element::physical);
  }
  for (const auto& f : a.battle.fight_characters) {
    if (a.actor.is_enemy(*f) || !f->has_skill(sk::chixuedie_gu)) continue;
    const float healed = f->recovery(sum);
    a.line(compose("{0}给{1}治愈了{2}生命", {a.actor.name(), f->name(), green_figure(healed)}));
    break;
  }
}

// ---- Gu insects: the insects in the actor's bag, by kind, each add their own.

void feed_the_gu(action& a) {
  float damage = 0.9f * a.actor.strong_attack;
  player& record = checked(a.actor.this_player);
  const ids::item_id insects[] = {ids::item::poisonous_insects::yicai_xingdie_gu,
                                  ids::item::poisonous_insects::qingfu_gu, ids::item::poisonous_insects::qingchan_gu,
                                  ids::item::poisonous_insects::jinsi_gu};
  for (const ids::item_id insect : insects) {
    int c = 0;
    for (const auto& stack : record.bag) {
      if (checked(stack).item_Type == insect.kind && stack->id == insect.id)
        c = add_clamped(c, static_cast<int>(stack->rank));
    }
    if (c <= 0) continue;
    const std::string twice = std::to_string(static_cast<std::int64_t>(c) * 2);
    if (insect.id == ids::item::poisonous_insects::yicai_xingdie_gu.id) {
      damage *= 1.0f + 2.0f * static_cast<float>(c) / 100.0f;
      a.line("因为异彩星蝶蛊获得" + twice + "%额外伤害");
    } else if (insect.id == ids::item::poisonous_insects::qingfu_gu.id) {
      const std::int64_t product = static_cast<std::int64_t>(record.money) * c * 2;
      damage += static_cast<float>(product / 100);
      a.line("因为青蚨蛊获得" + twice + "%金钱数值的额外伤害");
    } else if (insect.id == ids::item::poisonous_insects::qingchan_gu.id) {
      a.actor.recovery(a.actor.max_hp * static_cast<float>(c) / 100.0f);
      a.line("因为情缠蛊回复" + std::to_string(c) + "%最大生命血量");
    } else {
      a.options.remove_defense -= static_cast<float>(c) / 100.0f;
      a.line("因为金丝蛊无视敌人" + std::to_string(c) + "%的灵力防御");
    }
  }
  const float dealt = a.hit(a.target, damage, a.actor.this_element);
  a.main_line(a.standard(dealt, element::ground));
}

// ---- Heal, firearm, transformation.

void pearl_heal(action& a) {
  const bool by_power = a.s.pain_type == skill::pain_types::strong;
  const float amount = a.v(0) * (by_power ? a.actor.strong_attack : a.actor.body_art_attack);
  a.target.recovery(amount);
  a.last_damage = amount;
  a.main_line(a.opening(a.target) + "治疗了" + green_figure(amount) + "生命");
}

void transform(action& a) {
  const auto& t = *std::find_if(std::begin(transformations), std::end(transformations),
                                [&](const transformation& x) { return x.id == a.s.id; });
  fight_character& self = a.target;
  player& record = checked(self.this_player);
  record.body_art = truncate_to_int(static_cast<float>(record.body_art) * t.kept_body_art);
  // The physical element stands for the record's main element.
  record.element_add(-truncate_to_int(static_cast<float>(record.strength) * t.lost_strength), element::physical);
  record.get_strength();
  self.strong_attack *= t.combat_factor;
  self.body_art_attack *= t.combat_factor;
  self.strong_defense *= t.combat_factor;
  self.body_art_defense *= t.combat_factor;
  a.main_line(compose("{0}使用{1}[LV{2}]使自己{3}", {a.actor.name(), a.name(), level_of(a.s), a.s.get_skill_info()}));
}

// The skills with a handler of their own.
struct handled {
  std::vector<int> ids;
  std::function<void(action&)> rule;
};

const std::vector<handled>& handlers() {
  static const std::vector<handled> rows = {
      {{sk::qizhu_hushen}, pearl_heal},
      {{sk::bianshen_17, sk::bianshen_18, sk::bianshen_19}, transform},
      {{sk::huochong}, [](action& a) { a.main_line(a.battle.process_bullet(a.target, a.kezhi)); }},
      {{sk::yinlei_jue},
       [](action& a) {
         a.battle.load_strong_bullet();
         a.main_line(
             compose("{0}使用{1}[LV{2}]使自己下一次射击造成1.5倍伤害", {a.actor.name(), a.name(), level_of(a.s)}));
       }},
      {{sk::gui_shiti, sk::gui_shiqi, sk::gui_sanqi, sk::gui_pojia},
       [](action& a) {
         give_up_self(a, *std::find_if(std::begin(sacrifices), std::end(sacrifices),
                                       [&](const sacrifice& x) { return x.id == a.s.id; }));
       }},
      {{sk::guiqi_ningfeng, sk::wangui_dizi_a}, [](action& a) { ghost_intent(a, false); }},
      {{sk::wangui_dizi_b}, [](action& a) { ghost_intent(a, true); }},
      {{sk::yingwei_34}, sword_rain},
      {{sk::sandie_jin}, three_blows},
      {{sk::kurong_lunzhuan}, draining_strikes},
      {{sk::tianfa}, heavens_rain},
      {{sk::yingwei_35}, golden_sweep},
      {{sk::yingsha_shuangjue}, twin_sweep},
      {{sk::chixuedie_ji}, butterfly_swarm},
      {{sk::shiyue_yanggu}, feed_the_gu},
  };
  return rows;
}

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

bool fight_script::check_special_skill(const std::shared_ptr<fight_character>& f, skill& s, pain_info& options,
                                       int& kezhi, float& last_damage) {
  special_action a{*this, acting_fighter(), checked(f), s, options, kezhi, last_damage};
  for (const single_hit& row : single_hits()) {
    if (!holds(row.ids, s.id)) continue;
    strike_once(a, row);
    return true;
  }
  for (const handled& row : handlers()) {
    if (!holds(row.ids, s.id)) continue;
    row.rule(a);
    return true;
  }
  return false;
}

}  // namespace game
