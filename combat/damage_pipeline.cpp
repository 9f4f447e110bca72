/*
 * Turns the raw number of a hit into lost hp. A skill hit enters at process_skill_pain, which
 * applies the weapon, realm and skill effects and then calls process_pain for defence, element,
 * weather, traits and the final remove_hp; a firearm shot is wrapped as a skill hit and takes the
 * same road. Two fighters stand on the striking side: the attacker handed in, and the actor read
 * from acting_fighter(), whose weapon counts. Main player, world state and fight text are shared,
 * so the order of the steps decides both the numbers and the log. The start-of-battle equipment
 * bonuses change a fighter's figures directly, outside that road.
 */
#include <algorithm>
#include <array>

#include "combat/battle_figures.hpp"
#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/element_tool.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/jingjie.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

// The two steps every hit of a battle passes, the equipment that shapes them, and firearm shots.
namespace game {

namespace {

namespace sk = ids::skill;
namespace zb = ids::item::zhuangbei;

// The numbers are compared directly with skill_small_type, so they must stay equal to those the
// skills carry.
enum body_art_kind { sword = 0, fist = 1, finger = 2, spear = 3, staff = 4, blade = 5, whip = 6, hammer = 7 };

// What a weapon adds to the body-art hits of its own kind.
struct weapon_factor {
  // Matched against the weapon of the acting fighter.
  int zhuangbei;
  int kind;
  // A multiplier, not an addition: 1.1 turns a hit of 100 into 110.
  float factor;
};
// The size must equal the number of rows. With too few rows the spare entries would be
// zero-filled, and such an entry matches equipment id 0 with a sword art and multiplies the hit by
// 0.
constexpr std::array<weapon_factor, 17> weapon_factors{{
    {zb::liexiao_qiang.id, spear, 1.1f},
    {zb::tiegu_quantao.id, fist, 1.1f},
    {zb::jiaoxiao_jian.id, sword, 1.1f},
    {zb::pojun_qiang.id, spear, 2.0f},
    {zb::qiushui_jian.id, sword, 1.1f},
    {zb::jianglong_gun.id, staff, 1.15f},
    {zb::diancang_zhihuan.id, finger, 1.1f},
    {zb::chiyan_dao.id, blade, 1.15f},
    {zb::youlong_bian.id, whip, 1.1f},
    {zb::duanyue_dao.id, blade, 1.2f},
    {zb::xuantie_wufeng_chi.id, sword, 1.25f},
    {zb::qingshuang_jian.id, sword, 1.2f},
    {zb::taie_canjian.id, sword, 1.3f},
    {zb::zijin_chui.id, hammer, 1.1f},
    {zb::baila_qiang.id, spear, 1.2f},
    {zb::taoyao_jian.id, sword, 1.2f},
    {zb::liuli_taoxian_suo.id, whip, 1.6f},
}};

// At 5% for each sword counted, the cap holds the bonus to 50%.
constexpr int sword_count_cap = 10;
// Both bullet figures are starting values; the steps of a skill hit still change them.
constexpr float bullet_damage = 200.0f;
constexpr float strong_bullet_damage = 300.0f;

bool is_sword_skill(const skill& s) {
  return s.pain_type == skill::pain_types::body_art && s.skill_small_type == sword;
}

bool bag_holds(const player& p, ids::item_id named) { return item::check_have_item(p.bag, named.id, named.kind, 1); }

bool chance(float p) { return engine::random::value() < p; }

// The second value of a rider skill's numbers.
float value1_of(const skill& s) { return s.skill_values.at(1); }

// The bonus of the swordsman's treasure: the sword arts the attacker knows and the swords the
// player carries, ten at most.
int sword_count(const fight_character& attacker) {
  // Counts the skills the attacker knows, whether or not they are the one being used.
  const auto arts = std::count_if(attacker.skills.begin(), attacker.skills.end(),
                                  [](const auto& s) { return is_sword_skill(checked(s)); });
  const auto& bag = main_player().bag;
  const auto swords = std::count_if(bag.begin(), bag.end(), [](const auto& i) {
    // Counts bag entries and not their num, so a stack of three swords adds one. An entry without
    // a name counts as no sword.
    return checked(i).item_Type == item_type::zhuangbei && or_empty(i->name).find("剑") != std::string::npos;
  });
  // Seven arts and six swords make 13, which is cut to 10.
  return static_cast<int>(std::min<std::ptrdiff_t>(arts + swords, sword_count_cap));
}

// The part of the realm gap: a higher realm strikes harder, a lower one weaker.
float apply_realm_gap(float damage, const fight_character& target, const fight_character& attacker,
                      const fight_character& actor) {
  const int ra = attacker.max_rank();
  const int rt = target.max_rank();
  if (ra > rt) {
    const int d = ra - rt;
    std::string suffix;
    // The immunity looks at the race of the actor, while the ranks are the attacker's. It leaves
    // the damage as it was, and the log line still gives the percentage, with the suffix
    // explaining it.
    if (target.this_race == race::garuda && actor.this_race == race::dragon) {
      suffix = "【被迦楼罗之血免疫了】";
    } else {
      // Two ranks above give a factor of 1.4.
      damage *= 1.0f + 0.2f * static_cast<float>(d);
    }
    fight_tool::pending(compose("因为{0}境界高于{1}所以伤害额外提高{2}%{3}",
                                {attacker.name(), target.name(), std::to_string(20 * d), suffix}));
  } else if (ra < rt) {
    const int d = rt - ra;
    fight_tool::pending(
        compose("因为{0}境界低于{1}所以伤害降低{2}%", {attacker.name(), target.name(), std::to_string(20 * d)}));
    // Two ranks below leave 60%. From six ranks on, the factor is negative; process_pain replaces
    // a number still below zero after defence with 0.1.
    damage *= 1.0f - 0.2f * static_cast<float>(d);
  }
  return damage;
}

// What the element riders of skills 63 to 76 add to a hit of h points.
void apply_skill_rider(skill& s, float h, fight_character& target, fight_character& attacker, fight_character& actor) {
  // The buff is credited to the actor through shared_from_this, so fighters must be owned by a
  // shared_ptr.
  const auto lay = [&](fight_buff_type kind, const char* words) {
    target.add_buff(kind, actor.shared_from_this(), 0.0f, 0.0f);
    fight_tool::pending(target.name() + words);
  };
  // Cuts the current value, so repeats compound: 5% twice leaves 90.25% of the attack.
  const auto weaken = [&](float share) {
    target.body_art_attack *= 1.0f - share;
    fight_tool::pending(compose("{0}体术攻击降低了{1}%", {target.name(), general_float_text(share * 100.0f)}));
  };
  // The log shows what recovery returns, not the amount asked for.
  const auto heal = [&](float share) {
    const float healed = actor.recovery(share * actor.strong_attack);
    fight_tool::pending(compose("{0}因为技能效果恢复了{1}生命", {actor.name(), general_float_text(healed)}));
  };
  // The count lives on the skill itself. Starting from 0, five uses raise the defence and the
  // sixth only logs that the limit is reached. Each raise is a share of strong_attack, so it does
  // not grow with the defence already gained.
  const auto harden = [&](float share) {
    s.temp_value1 += 1.0f;
    if (s.temp_value1 > 5.0f) {
      fight_tool::pending(or_empty(s.name) + "增益效果到上限了,增益无法再叠加");
      return;
    }
    const float amount = share * actor.strong_attack;
    actor.body_art_defense += amount;
    fight_tool::pending(compose("{0}体术防御增加了{1}", {actor.name(), general_float_text(amount)}));
  };
  // The poison is a share of the hit before the target's defence is taken off: 20% of a hit of 100
  // is 20, even if far less gets through.
  const auto envenom = [&](float share) {
    if (actor.this_element != element::poison) return;
    const float amount = share * h;
    target.add_buff(fight_buff_type::poison, attacker.shared_from_this(), amount, 0.0f);
    fight_tool::pending("因技能额外叠加" + process_color::purple(general_float_text(amount), element::poison) +
                        "毒效果");
  };
  const auto evade = [&](float p) {
    if (!chance(p)) return;
    attacker.miss_num = add_clamped(attacker.miss_num, 1);
    fight_tool::pending("因技能额外获得下次受到攻击必定闪避效果");
  };
  // The skills come in pairs with the same effect: the first has its number fixed here, the second
  // reads it from its own data, which must therefore hold at least two values.
  switch (s.id) {
    case sk::liaoyuan_huo:
      if (chance(0.15f)) lay(fight_buff_type::burn, "被烧伤了");
      break;
    case sk::fentian_yan:
      if (chance(value1_of(s))) lay(fight_buff_type::burn, "被烧伤了");
      break;
    case sk::leiming_zhi:
      if (chance(0.05f)) lay(fight_buff_type::palsy, "被麻痹了");
      break;
    case sk::jinlei_zhan:
      if (chance(value1_of(s))) lay(fight_buff_type::palsy, "被麻痹了");
      break;
    case sk::hanshui_shi: weaken(0.05f); break;
    case sk::canghai_bo: weaken(value1_of(s)); break;
    case sk::chunfeng_hua: heal(0.2f); break;
    case sk::kumu_fengchun: heal(value1_of(s)); break;
    case sk::houtu_dun: harden(0.05f); break;
    case sk::shanyue_bi: harden(value1_of(s)); break;
    case sk::wandu_zhang: envenom(0.2f); break;
    case sk::shixin_du: envenom(value1_of(s)); break;
    case sk::liufeng_bu: evade(0.05f); break;
    case sk::xuying_bu: evade(value1_of(s)); break;
    default: break;
  }
}

// Water weather gives wood and water 1.2 and gold and fire 0.8; dry weather swaps the two. Other
// elements, physical included, stay at 1.
float weather_factor(element e) {
  const auto sky = world_state().now_weather.weather_type;
  const bool wet_element = e == element::wood || e == element::water;
  const bool dry_element = e == element::gold || e == element::fire;
  if (sky == weather::weather_types::water) return wet_element ? 1.2f : dry_element ? 0.8f : 1.0f;
  if (sky == weather::weather_types::dry) return wet_element ? 0.8f : dry_element ? 1.2f : 1.0f;
  return 1.0f;
}

// The main player's own hits: his gear of war and the love-struck trait, all of them his own.
float main_player_factor(const fight_character& target, const fight_character& attacker) {
  // The bonuses multiply: both items together give 1.32, and the trait against a target of the
  // same gender brings that to 1.518.
  const player& p = main_player();
  float factor = 1.0f;
  if (bag_holds(p, ids::item::wupin::mo_dao_shi)) factor *= 1.1f;
  if (bag_holds(p, ids::item::wupin::zhan_gu)) factor *= 1.2f;
  if (p.has_deskill(ids::deskill::qingxin_guayu)) {
    if (target.gender == attacker.gender) {
      factor *= 1.15f;
    } else {
      // Against the other gender the trait is a penalty, unless the combo turns it into a bonus.
      factor *= p.has_combo(ids::combo::yuanyang_xiangqi) ? 1.2f : 0.8f;
    }
  }
  return factor;
}

// The cut of a body unsettled by too many pills, logged whenever the count is high enough.
float apply_pill_toxicity(float damage, const fight_character& attacker) {
  const int n = checked(attacker.this_player).eat_danyao_num;
  if (n < 21) return damage;
  const bool ascended = world_state().is_chengxian;
  const int limit = ascended ? 40 : 20;
  const float step = ascended ? 0.005f : 0.01f;
  // With 30 pills the cut is 10 * 0.01 = 10% before ascension. After it, 30 lies below the limit
  // of 40, so the clamp gives 0 and the log still reports it; 60 pills then cost 10%.
  const float cut = std::clamp(static_cast<float>(n - limit) * step, 0.0f, 1.0f);
  if (damage > 0.0f) damage *= 1.0f - cut;
  fight_tool::pending(attacker.name() + "因为服用丹药过多导致根基不稳造成伤害减少" + fixed_text(cut * 100.0f, 2) + "%");
  return damage;
}

// The fires of the fengu realm that ride on a fire hit.
void apply_fengu_fires(fight_character& target, fight_character& attacker, float dealt) {
  const auto realm = attacker.find_jingjie(team_type::fengu);
  if (!realm) return;
  // Walks a copy, so an effect that changes the realm's list of fires cannot invalidate the loop.
  for (const int fire_id : std::vector(realm->fires)) {
    switch (fire_id) {
      case 0: target.add_buff(fight_buff_type::poison, attacker.shared_from_this(), dealt * 0.1f, 0.0f); break;
      case 1: target.add_buff(fight_buff_type::yaohuo, attacker.shared_from_this(), 1.0f, 0.0f); break;
      case 2: target.remove_defense(dealt * 0.1f, true); break;
      case 3:
        // An attacker already at zero hp is not brought back by the healing, and the others stop
        // at max_hp.
        if (attacker.hp > 0.0f) attacker.hp = std::min(attacker.hp + dealt * 0.1f, attacker.max_hp);
        break;
      default: break;
    }
  }
}

}  // namespace

// The damage passes through the steps in a fixed order, since the riders and process_pain work on
// what the earlier steps leave. The pain_info may be written to, so a caller should pass a fresh
// one for each hit.
float fight_script::process_skill_pain(fight_character& target, skill& sk, float num, element e, int& element_kezhi,
                                       fight_character& origon_attacker, pain_info* info) {
  pain_info defaults;
  // A null info is replaced by a local one, because a weapon effect below writes to it.
  if (info == nullptr) info = &defaults;
  fight_character& attacker = origon_attacker;
  fight_character& actor = acting_fighter();
  const player& p = main_player();
  const bool qinghe = bag_holds(checked(actor.this_player), ids::item::fabao::qinghe_jianxia);
  float damage = num;
  // An elemental hit outside the attacker's own element keeps 70%; physical hits are exempt.
  if (e != element::physical && e != attacker.this_element) damage *= 0.7f;
  if (is_sword_skill(sk) && attacker.find_jingjie(team_type::jianyi) && !qinghe) {
    attacker.jianyi_effect(target);
    if (bag_holds(p, ids::item::fabao::wanyi_jianxin)) {
      const int n = sword_count(attacker);
      damage *= 1.0f + 0.05f * static_cast<float>(n);
      fight_tool::pending(compose("因为万一剑心使得技能基础伤害增加{0}%", {std::to_string(5 * n)}));
    }
  }
  // This fires on any skill, without the realm or a sword art. The branch above excludes it, so
  // jianyi_effect is called at most once here for a hit.
  if (qinghe) attacker.jianyi_effect(target);
  if (is_sword_skill(sk) && attacker.zhuangbei == zb::xuantie_wufeng_chi.id &&
      static_cast<float>(attacker.body_art_value) * 0.5f < static_cast<float>(attacker.glod)) {
    // remove_defense is the weight process_pain puts on the defence. Lowered from 1 to 0.4, a
    // defence of 100 takes off 40.
    info->remove_defense -= 0.6f;
    fight_tool::pending("触发玄铁无锋尺(剑)效果:剑类功法伤害无视对象60%的体术防御");
  }
  if (bag_holds(p, ids::item::fabao::bixie_jianxin) && target.this_race != race::man) {
    fight_tool::pending("触发辟邪剑心效果:伤害额外增加20%");
    damage *= 1.2f;
  }
  element_kezhi = 0;
  damage = zhuangbei_in_pain_num_add(target, sk, damage, e);
  damage = apply_realm_gap(damage, target, attacker, actor);
  // Runs after the realm gap and before defence, so the poison riders measure this number and a
  // weakened target is already weaker when the hit lands.
  apply_skill_rider(sk, damage, target, attacker, actor);
  return one_decimal(process_pain(target, damage, e, element_kezhi, attacker, info));
}

// Defence comes off first and the multipliers follow, so they act on what gets through.
// element_kezhi reports the match to the caller: 1 when the hit's element overcomes the target's,
// -1 when it is overcome, 0 otherwise.
float fight_script::process_pain(fight_character& target, float num, element e, int& element_kezhi,
                                 fight_character& origon_attacker, pain_info* info, bool is_passed_on) {
  const pain_info defaults;
  const pain_info& options = info ? *info : defaults;
  fight_character& attacker = origon_attacker;
  float damage = num;
  if (!options.is_true_pain) {
    damage -= options.remove_defense * (e == element::physical ? target.body_art_defense : target.strong_defense);
  }
  // A hit of 50 against 80 defence gives -30 and becomes 0.1, which the factors below still scale.
  // Exactly 0 stays 0.
  if (damage < 0.0f) damage = 0.1f;
  // The change to water comes after the defence was chosen, so a physical hit is still met by
  // body_art_defense but then follows the rules of water. A fire hit loses its fire bonuses here.
  if (target.has_skill(sk::shuiling_zhiti)) e = element::water;
  if (e == element::physical) {
    element_kezhi = 0;
  } else if (element_tool::element_kezhi(e, target.this_element)) {
    damage *= 1.5f;
    element_kezhi = 1;
  } else if (element_tool::element_kezhi(target.this_element, e)) {
    damage *= 0.5f;
    element_kezhi = -1;
  } else {
    element_kezhi = 0;
  }
  damage *= weather_factor(e);
  const bool is_fire = e == element::fire;
  if (is_fire && attacker.has_skill(sk::yanling_zhiti)) damage *= 1.1f;
  // Id 0 on team 0 marks the main player; other fighters get none of his gear's factors.
  if (attacker.id == 0 && attacker.team == 0) damage *= main_player_factor(target, attacker);
  if (attacker.has_skill(sk::tongpao_zhiyi)) {
    // The attacker counts as one of the comrades if human and in the list. Three comrades at skill
    // level 2 give 3 * 0.04 * 2, which is 24% more.
    const auto comrades = std::count_if(fight_characters.begin(), fight_characters.end(), [&](const auto& f) {
      return checked(f).this_race == race::man && f->team == attacker.team;
    });
    const float f = static_cast<float>(comrades) * 0.04f *
                    static_cast<float>(skill::get_skill_level(attacker.skills, sk::tongpao_zhiyi));
    damage *= 1.0f + f;
    fight_tool::pending(compose("因为同袍之谊该伤害提高{0}%", {general_float_text(f * 100.0f)}));
  }
  damage = apply_pill_toxicity(damage, attacker);
  // The fires and the returned number use what remove_hp reports, not the damage asked for.
  const float dealt = target.remove_hp(damage, e, attacker, is_passed_on);
  if (is_fire) apply_fengu_fires(target, attacker, dealt);
  return one_decimal(dealt);
}

float fight_script::zhuangbei_in_pain_num_add(fight_character&, const skill& s, float pain_num, element e) {
  const fight_character& actor = acting_fighter();
  if (actor.zhuangbei == zb::hanshan_chui.id) {
    // This hammer has two separate bonuses, which one table row cannot hold. leiting_chui is left
    // out of the physical one and keeps its number.
    if (e == element::physical && s.skill_small_type == hammer && s.id != sk::leiting_chui) return pain_num * 1.3f;
    return e == element::ground ? pain_num * 1.2f : pain_num;
  }
  if (e != element::physical) return pain_num;
  for (const auto& w : weapon_factors) {
    // Weapon and kind must both match: a spear in hand adds nothing to a fist art.
    if (w.zhuangbei != actor.zhuangbei || w.kind != s.skill_small_type) continue;
    // For a fish_man the 1.54 replaces the table's 1.1; the two are not multiplied.
    const bool tide_blade = w.zhuangbei == zb::jiaoxiao_jian.id && actor.this_race == race::fish_man;
    return pain_num * (tide_blade ? 1.54f : w.factor);
  }
  return pain_num;
}

// The additions go straight into the fighter's figures, so this must run once per fighter and
// battle; a second call would add them again.
void fight_script::zhuangbei_start_on_fight(fight_character& f) {
  switch (f.zhuangbei) {
    case zb::pojun_qiang.id:
      for (const auto& other : std::vector(fight_characters)) {
        if (checked(other).team == f.team) continue;
        // The shares are taken from the others' present figures, so bonuses they received earlier
        // count too. Two foes with 500 max hp add 100.
        const float stolen_hp = other->max_hp * 0.1f;
        const float stolen_sa = other->strong_attack * 0.1f;
        const float stolen_sd = other->strong_defense * 0.1f;
        const float stolen_ba = other->body_art_attack * 0.1f;
        const float stolen_bd = other->body_art_defense * 0.1f;
        f.max_hp += stolen_hp;
        // Raising the maximum also fills the hp up to it.
        f.hp = f.max_hp;
        f.strong_attack += stolen_sa;
        f.body_art_attack += stolen_ba;
        f.strong_defense += stolen_sd;
        f.body_art_defense += stolen_bd;
        fight_tool::update_fight_text(
            compose("{0}触发破军枪效果:从{1}那里偷取了{2}最大生命,{3}灵力攻击,{4}灵力防御,{5}体术攻击,{6}体术防御",
                    {f.name(), other->name(), general_float_text(stolen_hp), general_float_text(stolen_sa),
                     general_float_text(stolen_sd), general_float_text(stolen_ba), general_float_text(stolen_bd)}));
      }
      break;
    case zb::duanyue_dao.id:
    case zb::qingshuang_jian.id:
    case zb::baila_qiang.id: f.body_art_attack += 20.0f; break;
    case zb::xuantie_wufeng_chi.id:
      f.body_art_defense += 20.0f;
      // The tenth is cut to a whole number: an attack of 57 gains 5.
      f.body_art_attack += static_cast<float>(truncate_to_int(f.body_art_attack / 10.0f));
      break;
    case zb::taie_canjian.id: f.body_art_attack += 5.0f; break;
    case zb::zijin_chui.id:
      f.body_art_attack += 30.0f;
      f.body_art_defense += 20.0f;
      break;
    case zb::xuangui_jia.id: f.body_art_defense += 45.0f; break;
    default: break;
  }
}

// Expects now_bullet to be set, since the report names it. The hit is physical, so it escapes the
// off-element cut and is met by body_art_defense.
std::string fight_script::process_bullet(fight_character& t, int& element_kezhi) {
  float base = bullet_damage;
  if (is_more_bullet_attack) {
    base = strong_bullet_damage;
    // The stronger charge is used up by one shot; the next falls back to the ordinary base.
    is_more_bullet_attack = false;
  }
  fight_character& actor = acting_fighter();
  pain_info options;
  const auto shot = skill::get_skill_by_id(sk::huochong);
  const float damage = process_skill_pain(t, checked(shot), base, element::physical, element_kezhi, actor, &options);
  return actor.name() + "使用火铳装填的" + checked(now_bullet)._name() + "对" + t.name() + "造成" +
         process_color::grey(general_float_text(damage)) + "伤害\n";
}

}  // namespace game
