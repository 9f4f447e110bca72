/*
 * Applies statuses, healing and damage to a combatant and deals the sword-intent extra hit.
 * remove_hp runs a hit through a fixed chain: reflection, resistance, immunity, damage limit,
 * dodging, element effects, transfer, loss of hp, the attacker's gear and rebirth. Reflected and
 * transferred parts go back into the battle's process_pain marked as passed on, which stops them
 * from bouncing endlessly. These methods use the running battle, so one must exist.
 */
#include <algorithm>

#include "combat/battle_figures.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/jingjie.hpp"
#include "world/text_format.hpp"

// What reaches a combatant during a battle: statuses, healing, the last step of every hit and the
// sword-intent extra hit.
namespace game {

namespace {

namespace sk = ids::skill;

constexpr float damage_cap_step = 50.0f;

// The resistance a combatant has against one of the five kept elements; the others meet none.
float resistance_to(const fight_character& f, element e) {
  switch (e) {
    case element::gold: return f.gold_defense;
    case element::wood: return f.wood_defense;
    case element::water: return f.water_defense;
    case element::fire: return f.fire_defense;
    case element::ground: return f.ground_defense;
    default: return 0.0f;
  }
}

// A copy of the fighter list, for walks whose hits may change it.
std::vector<std::shared_ptr<fight_character>> fighters() { return fight_script::instace->fight_characters; }

}  // namespace

void fight_character::add_buff(fight_buff_type b, const std::shared_ptr<fight_character>& o, float value1, float) {
  // The skill turns away every kind of status, helpful or not, before anything else is looked at.
  if (has_skill(sk::wanfa_bujin)) return;
  if (b == fight_buff_type::poison && checked(checked(o).this_player).has_deskill(ids::deskill::shiyao_zhe)) {
    // The bonus comes from the one who lays the poison: 30 pills eaten add 15. It counts on each
    // new application as well.
    const float bonus = static_cast<float>(o->this_player->eat_danyao_num) * 0.5f;
    fight_tool::pending(compose("触发试药者效果额外叠加{0}的毒效果", {general_float_text(bonus)}));
    value1 += bonus;
  }
  if (const auto held = find_buff(b)) {
    // A refresh keeps the first origin, so healing from the status still goes to whoever laid it
    // first.
    held->refresh(value1);
    return;
  }
  fb_list.push_back(std::make_shared<fight_buff>(b, o, value1));
}

std::shared_ptr<fight_buff> fight_character::find_buff(fight_buff_type b) const {
  for (const auto& held : fb_list) {
    if (checked(held).type == b) return held;
  }
  return nullptr;
}

float fight_character::recovery(float num) {
  if (zhuangbei == ids::item::zhuangbei::liuli_taoxian_suo.id) {
    num *= 2.0f;
  } else if (zhuangbei == ids::item::zhuangbei::qingnang_zhui.id) {
    num *= 1.2f;
  }
  // At 95 of 100 hp, a heal of 10 with the doubling item fills hp to 100, yet 20 is returned.
  hp = std::min(hp + num, max_hp);
  return one_decimal(num);
}

float fight_character::remove_hp(float num, element e, fight_character& attacker, bool is_passed_on) {
  auto& battle = fight_script::instace.get();
  int ignored_kezhi = 0;
  if (zhuangbei == ids::item::zhuangbei::longyuan_zhenhai_jia.id && !is_passed_on) {
    // Reflects 75% of the hit as it came in, before resistance. It goes out even when the hit is
    // later dodged or voided.
    const float r = battle.process_pain(attacker, num * 0.75f, e, ignored_kezhi, *this, nullptr, true);
    fight_tool::pending(attacker.name() + "因为龙渊镇海甲受到" + process_color::purple(general_float_text(r), e) +
                        "伤害");
  }
  num *= 1.0f - resistance_to(*this, e);
  if (has_skill(sk::chixuedie_gu) && checked(this_player).has_deskill(ids::deskill::chixuedie_zhu)) {
    for (const auto& f : fighters()) {
      // Compares the bare _name, because name() may add colour. One such ally in the list voids
      // the hit and ends the chain here.
      if (checked(f)._name == "赤血蝶" && !is_enemy(*f)) {
        fight_tool::pending("因为赤血蝶蛊的效果伤害无效");
        return 0.0f;
      }
    }
  }
  if (num > damage_cap_step && e != element::wood && has_skill(sk::jingang_buhuai)) {
    // The hit is set to 50 for each rank the attacker stands above: 400 from three ranks higher
    // becomes 150, and from an equal or lower rank 50. Wood hits are exempt.
    const int gap = attacker.max_rank() - max_rank();
    num = gap >= 1 ? damage_cap_step * static_cast<float>(gap) : damage_cap_step;
  }
  if (this_element == element::wind) {
    // With the skill and two ranks above the attacker the chance is 0.2 + 0.1 = 0.3. A wind
    // fighter takes this branch alone and never spends miss_num.
    const float chance = (has_skill(sk::fengxing_zhiti) ? 0.2f : 0.1f) +
                         0.05f * static_cast<float>(std::max(0, max_rank() - attacker.max_rank()));
    if (engine::random::value() < chance) {
      num = 0.0f;
      fight_tool::pending("该技能无伤害,因为被" + name() + "的风属性特性闪避了");
    }
  } else if (miss_num >= 1) {
    --miss_num;
    num = 0.0f;
    fight_tool::pending("该技能无伤害,因为被" + name() + "闪避了");
  }
  if (e == element::wood) {
    if (const auto taoyao = find_buff(fight_buff_type::taoyao)) {
      // Three stacks add 15%, so a wood hit of 100 becomes 115.
      const int k = truncate_to_int(taoyao->value1);
      fight_tool::pending(
          compose("{0}因为桃夭效果额外受到{1}%伤害", {name(), std::to_string(clamp_to_int(std::int64_t{k} * 5))}));
      num *= 1.0f + 0.05f * static_cast<float>(k);
    }
  } else if (e == element::poison && attacker.this_element == element::poison) {
    // shared_from_this needs an attacker owned by a shared_ptr. The poison is half the damage left
    // after resistance.
    add_buff(fight_buff_type::poison, attacker.shared_from_this(), num * 0.5f, 0.0f);
  }
  if (has_skill(sk::fenyu_jue) && !is_passed_on) {
    std::vector<std::shared_ptr<fight_character>> ghosts;
    for (const auto& f : fighters()) {
      if (checked(f).is_wanguizongxiaogui && !is_enemy(*f)) ghosts.push_back(f);
    }
    if (!ghosts.empty()) {
      fight_tool::pending("你使用分御诀将这次伤害转移到其他鬼族的身上了");
      // Split evenly, 90 over three ghosts is 30 each, and the holder itself then loses nothing.
      const float share = num / static_cast<float>(ghosts.size());
      for (const auto& ghost : ghosts) battle.process_pain(*ghost, share, e, ignored_kezhi, attacker, nullptr, true);
      num = 0.0f;
    }
  }
  hp -= num;
  // Remainders under 0.1 count as down, so no fighter lingers on a sliver of hp.
  if (hp < 0.1f) hp = 0.0f;
  hp = std::min(hp, max_hp);
  // Dodged or transferred hits set off none of the attacker's gear. The taoyao stack is laid after
  // the loss, so it strengthens only later wood hits.
  if (num > 0.0f) {
    if (attacker.zhuangbei == ids::item::zhuangbei::taoyao_jian.id) {
      add_buff(fight_buff_type::taoyao, attacker.shared_from_this(), 0.0f, 0.0f);
    } else if (attacker.zhuangbei == ids::item::zhuangbei::liuli_taoxian_suo.id &&
               attacker.this_element == element::wood) {
      strong_attack *= 0.95f;
      fight_tool::pending(name() + "因为" + attacker.name() + "触发琉璃桃仙索的效果导致元炁攻击减少5%");
    }
  }
  if (hp <= 0.0f && has_skill(sk::niepan_zhiqu)) {
    fb_list.clear();
    hp = max_hp;
    // Cut from the battle copy only: rebirth works once per fight and the record keeps the skill.
    // The full damage is still returned.
    skill::remove_skill(skills, sk::niepan_zhiqu);
    fight_tool::pending(name() + "触发涅槃之躯效果:满血复活");
  }
  return num;
}

void fight_character::jianyi_effect(fight_character& target) {
  course::display_course(ids::course::jianyi_effect);
  const auto realm = find_jingjie(team_type::jianyi);
  if (!realm) return;
  // With this skill the realm's value already scaled the fighter in the constructor, so only
  // extra_jianyi counts. A realm value of 300 and 20 extra strike with 320, or with 20 under the
  // skill.
  const int x = add_clamped(has_skill(sk::jianxin_tongming) ? 0 : realm->jianyi, extra_jianyi);
  int ignored_kezhi = 0;
  const float d = fight_script::instace->process_pain(target, static_cast<float>(x), element::physical, ignored_kezhi,
                                                      *this, nullptr);
  fight_tool::pending("剑意额外造成" + process_color::grey(general_float_text(d)) + "体术伤害");
}

}  // namespace game
