#include <algorithm>

#include "combat/fight_script.hpp"
#include "combat/process_color.hpp"
#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/text_format.hpp"

// The skills below 90 that follow a rule of their own rather than the ordinary one.
namespace game {

namespace {

namespace sk = ids::skill;

std::string level_of(const skill& s) { return std::to_string(s.level); }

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

// TODO(stub): the rules of the other special skills (6, 13, 15, 28 and the rest up to 89) come
// with their own work; until then they follow the ordinary rule.
bool fight_script::check_special_skill(const std::shared_ptr<fight_character>& f, skill& s, pain_info& options,
                                       int& kezhi, float& last_damage) {
  fight_character& actor = acting_fighter();
  fight_character& target = *f;
  const std::string skill_name = or_empty(s.name);
  switch (s.id) {
    case sk::qizhu_hushen: {
      const float amount = s.skill_values.at(0) *
                           (s.pain_type == skill::pain_types::strong ? actor.strong_attack : actor.body_art_attack);
      target.recovery(amount);
      last_damage = amount;
      display_string.at(0) = compose("{0}对{1}使用{2}[LV{3}]治疗了{4}生命",
                                     {actor.name(), target.name(), skill_name, level_of(s),
                                      process_color::green(general_float_text(amount))});
      return true;
    }
    case sk::bianshen_17:
    case sk::bianshen_18:
    case sk::bianshen_19: {
      const auto& t = *std::find_if(std::begin(transformations), std::end(transformations),
                                    [&](const transformation& x) { return x.id == s.id; });
      player& record = checked(target.this_player);
      record.body_art = truncate_to_int(static_cast<float>(record.body_art) * t.kept_body_art);
      record.element_add(-truncate_to_int(static_cast<float>(record.strength) * t.lost_strength), element::physical);
      record.get_strength();
      target.strong_attack *= t.combat_factor;
      target.body_art_attack *= t.combat_factor;
      target.strong_defense *= t.combat_factor;
      target.body_art_defense *= t.combat_factor;
      display_string.at(0) =
          compose("{0}使用{1}[LV{2}]使自己{3}", {actor.name(), skill_name, level_of(s), s.get_skill_info()});
      return true;
    }
    case sk::huochong: {
      const std::string line = process_bullet(target, kezhi);
      display_string.at(0) = line;
      return true;
    }
    case sk::yinlei_jue:
      load_strong_bullet();
      display_string.at(0) =
          compose("{0}使用{1}[LV{2}]使自己下一次射击造成1.5倍伤害", {actor.name(), skill_name, level_of(s)});
      return true;
    case sk::sanjin_jue: {
      player& p = main_player();
      const float damage = s.skill_values.at(0) * static_cast<float>(p.money);
      p.money = truncate_to_int(static_cast<float>(p.money) * 0.7f);
      last_damage = process_skill_pain(target, s, damage, element::gold, kezhi, actor, &options);
      display_string.at(0) = compose("{0}对{1}使用{2}[LV{3}]造成{4}伤害",
                                     {actor.name(), target.name(), skill_name, level_of(s),
                                      process_color::purple(general_float_text(last_damage), element::gold)});
      return true;
    }
    case sk::tianfa: {
      auto left = actor.get_enemy_targets();
      const float n = static_cast<float>(left.size());
      const float v0 = s.skill_values.at(0);
      const float v1 = s.skill_values.at(1);
      const float water = static_cast<float>(actor.water);
      display_string.at(0) = compose("{0}对{1}使用{2}[LV{3}]", {actor.name(), target.name(), skill_name, level_of(s)});
      const auto strike = [&](fight_character& on, float amount) {
        last_damage = process_skill_pain(on, s, amount, element::water, kezhi, actor, &options);
        display_string.push_back(compose("{0}[LV{1}]对{2}造成{3}伤害",
                                         {skill_name, level_of(s), on.name(),
                                          process_color::purple(general_float_text(last_damage), element::water)}));
      };
      if (v0 > n) {
        // Fewer foes than drops of the storm: each foe takes a larger share.
        const float amount = water * (v1 + v1 * (v0 - n) / n);
        for (const auto& enemy : std::vector(left)) strike(*enemy, amount);
        return true;
      }
      const float amount = water * v1;
      const auto drop = [&left](const fight_character& on) {
        left.erase(std::remove_if(left.begin(), left.end(), [&](const auto& x) { return x.get() == &on; }),
                   left.end());
      };
      strike(target, amount);
      drop(target);
      for (int i = 1; i < truncate_to_int(v0) && !left.empty(); ++i) {
        const auto next = left.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(left.size()))));
        strike(*next, amount);
        drop(*next);
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace game
