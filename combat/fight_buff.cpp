/*
 * Holds the strength and remaining turns of a battle status and applies its tick. The constructor
 * sets the first values, refresh renews them when the same kind lands again, and run acts on the
 * holder and may queue a battle line. Ticks change hp directly instead of going through remove_hp,
 * so resistance, dodging and rebirth play no part in them. run leaves during as it is.
 */
#include "combat/fight_buff.hpp"

#include <algorithm>

#include "combat/fight_character.hpp"
#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/jingjie.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

constexpr int healing_fire = 3;

// The fengu fire of healing gives the one who laid the status a tenth of what it burnt away.
void heal_origin(const std::weak_ptr<fight_character>& origon, float burnt) {
  const auto o = origon.lock();
  if (!o) return;
  const auto realm = o->find_jingjie(team_type::fengu);
  if (!realm || std::find(realm->fires.begin(), realm->fires.end(), healing_fire) == realm->fires.end()) return;
  // A caster already at 0 hp gets nothing, so this cannot bring the fallen back. 50 burnt returns
  // 5, capped at max_hp.
  if (o->hp > 0.0f) o->hp = std::min(o->hp + burnt * 0.1f, o->max_hp);
}

}  // namespace

fight_buff::fight_buff(fight_buff_type b, const std::shared_ptr<fight_character>& o, float given_value1)
    : origon(o), type(b) {
  switch (b) {
    case fight_buff_type::poison:
      value1 = given_value1;
      during = 3;
      break;
    case fight_buff_type::yaohuo:
      // The given strength is not read here, yet refresh adds it: the first laying is 0.5, and a
      // second one given 0.5 makes 1.0.
      value1 = 0.5f;
      during = 3;
      break;
    case fight_buff_type::burn: during = 3; break;
    case fight_buff_type::palsy:
    case fight_buff_type::vertigo: during = 1; break;
    case fight_buff_type::taoyao:
      value1 = 1.0f;
      during = 2;
      break;
  }
}

void fight_buff::refresh(float given_value1) {
  switch (type) {
    case fight_buff_type::poison:
    case fight_buff_type::yaohuo:
      during = 3;
      value1 += given_value1;
      break;
    case fight_buff_type::burn: during = 3; break;
    case fight_buff_type::palsy:
    case fight_buff_type::vertigo: during = 1; break;
    case fight_buff_type::taoyao:
      during = 2;
      value1 += 1.0f;
      break;
  }
}

void fight_buff::run(fight_character& m) {
  switch (type) {
    case fight_buff_type::poison: {
      // These holders skip the tick without a battle line; the status itself stays on them.
      if (m.this_race == race::ghost || checked(m.this_player).has_deskill(ids::deskill::baibing_buqin)) return;
      std::string suffix;
      if (m.this_race == race::garuda) {
        m.strong_attack += value1 * 0.5f;
        m.body_art_attack += value1 * 0.5f;
        suffix = "[触发迦楼罗之血:毒伤害无效并增强体术攻击和灵力攻击伤害的50%数值]";
      } else {
        m.hp -= value1;
      }
      fight_tool::pending(m.name() + "因为中毒受到" +
                          process_color::purple(general_float_text(value1), element::poison) + "伤害" + suffix);
      break;
    }
    case fight_buff_type::yaohuo: {
      // Percent of the maximum, however hurt the holder is: 0.5 on 1000 max hp takes 5.
      const float d = m.max_hp * value1 / 100.0f;
      m.hp -= d;
      fight_tool::pending(compose("{0}因为附骨妖火受到{1}伤害", {m.name(), general_float_text(d)}));
      heal_origin(origon, d);
      break;
    }
    case fight_buff_type::palsy: fight_tool::pending(m.name() + "因为麻痹效果无法行动"); break;
    case fight_buff_type::burn: {
      // Taken from current hp, so the loss shrinks: 200 loses 6, then 194 loses 5.82.
      const float d = m.hp * 0.03f;
      m.hp -= d;
      fight_tool::pending(m.name() + "因为烧伤受到" + process_color::purple(fixed_text(d, 1), element::fire) + "伤害");
      heal_origin(origon, d);
      break;
    }
    case fight_buff_type::vertigo: fight_tool::pending(m.name() + "因为眩晕效果无法行动"); break;
    case fight_buff_type::taoyao: break;
  }
}

}  // namespace game
