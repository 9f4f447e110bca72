/*
 * Chooses a skill and a target for one fighter and hands both back through the reference
 * parameters of auto_attack. The skill comes first: unusable ones are filtered out, then one is
 * taken by score, by chance or from a fallback, and the target is picked to suit its target type.
 * Fighters with certain names may have the skill swapped after that. The fighters come from the
 * running fight_script, the shots from the player's bag, and a chosen firearm leaves its
 * ammunition stack in now_bullet.
 */
#include <algorithm>

#include "combat/fight_character.hpp"
#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/running_life.hpp"

// How a fighter that nobody commands chooses: the enemies always, the player's side when the
// battle fights itself.
namespace game {

namespace {

namespace sk = ids::skill;
using fighters = std::vector<std::shared_ptr<fight_character>>;


// The first ammunition stack of the player's bag that still holds a shot, or null.
std::shared_ptr<item> loaded_ammunition() {
  for (const auto& stack : main_player().bag) {
    if (checked(stack).item_Type == item_type::huochong_danyao && stack->num > 0) return stack;
  }
  return nullptr;
}

// The fighters on c's own side, in turn order.
fighters own_side(const fight_character& c) {
  fighters side;
  for (const auto& f : fight_script::instace->fight_characters) {
    const int t = checked(f).team;
    // Teams 0 and 2 fight as one side and team 1 as the other; a fighter with any other team
    // number gets an empty list.
    const bool friends = (c.team == 0 || c.team == 2) ? (t == 0 || t == 2) : (c.team == 1 && t == 1);
    if (friends) side.push_back(f);
  }
  return side;
}

// The best-scoring enemy damage skill: the first is the start, a later one wins only when higher.
std::shared_ptr<skill> best_damage_skill(const fight_character& c, const std::vector<std::shared_ptr<skill>>& usable) {
  std::shared_ptr<skill> best;
  float best_score = 0.0f;
  for (const auto& s : usable) {
    const float attack = s->pain_type == skill::pain_types::strong ? c.strong_attack : c.body_art_attack;
    // The first skill value is weighted by the attack that matches the pain type: 1.2 with an
    // attack of 100 scores 120 and loses to 1.0 with 130. Equal scores keep the earlier skill.
    const float score = s->skill_values.at(0) * attack;
    if (!best || score > best_score) {
      best = s;
      best_score = score;
    }
  }
  return best;
}

std::shared_ptr<fight_character> choose_target(fight_character& c, const skill& s) {
  switch (s.target_type) {
    case skill::target_types::our: {
      fighters side = own_side(c);
      if (side.empty()) return c.shared_from_this();
      if (s.skill_type == skill::skill_types::recovery) {
        auto weakest = side.front();
        for (const auto& f : side) {
          // Compares the share of life left, not the points: 50 of 200 (0.25) is weaker than 30 of
          // 100 (0.3). On a tie the earlier fighter stays.
          if (f->hp / f->max_hp < weakest->hp / weakest->max_hp) weakest = f;
        }
        return weakest;
      }
      // The list is a local copy, so sorting it leaves the fight's own order alone. Defense skills
      // take the last of the sorted side, the rest the first.
      fight_tool::sort_fightcharacters(side);
      return s.skill_type == skill::skill_types::defense ? side.back() : side.front();
    }
    case skill::target_types::me: return c.shared_from_this();
    case skill::target_types::enemy_all: return fight_character::whole_side("敌方全体");
    case skill::target_types::our_all: return fight_character::whole_side("己方全体");
    default: {
      fighters enemies = c.get_enemy_targets();
      fight_tool::sort_fightcharacters(enemies);
      // A taunting enemy overrides the sorted choice. Without one the last enemy is taken, and
      // with no enemies the target is null, which auto_attack has to allow for.
      const auto taunting = std::find_if(enemies.begin(), enemies.end(), [](const auto& f) { return f->chaofeng; });
      if (taunting != enemies.end()) return *taunting;
      return enemies.empty() ? nullptr : enemies.back();
    }
  }
}

// The last of c's skills with that id, or the choice as it stands.
void prefer_last(const fight_character& c, int id, std::shared_ptr<skill>& choice) {
  for (auto it = c.skills.rbegin(); it != c.skills.rend(); ++it) {
    if ((*it)->id != id) continue;
    choice = *it;
    return;
  }
}

}  // namespace

void fight_character::auto_attack(std::shared_ptr<fight_character>& target, std::shared_ptr<skill>& use_skill) {
  // A firearm without a shot in the bag is no choice at all.
  const bool can_shoot = loaded_ammunition() != nullptr;
  std::vector<std::shared_ptr<skill>> usable;
  for (const auto& s : skills) {
    if (checked(s).target_type == skill::target_types::deskill) continue;
    if (s->id == sk::huochong && !can_shoot) continue;
    usable.push_back(s);
  }
  // Tests the whole skill list, not just the usable part, so a single deskill entry is enough to
  // lead to the random choice.
  const bool all_damage = std::all_of(skills.begin(), skills.end(), [](const auto& s) {
    return s->target_type == skill::target_types::enemy && s->skill_type == skill::skill_types::pain;
  });
  if (usable.empty()) {
    // Equal attacks fall to tishu_daji, because the comparison is strict.
    const int fallback = strong_attack > body_art_attack ? sk::lingli_chongji : sk::tishu_daji;
    use_skill = skill::get_skill_by_id(fallback);
  } else if (all_damage) {
    use_skill = best_damage_skill(*this, usable);
  } else {
    use_skill = usable.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(usable.size()))));
  }
  // Done before choose_target, so that the target fits the swapped skill.
  if (is_wanguizongxiaogui && fight_script::instace->ghost_destory_toggle->is_on()) {
    prefer_last(*this, sk::lingli_chongji, use_skill);
  }
  target = choose_target(*this, checked(use_skill));
  if (use_skill->id == sk::huochong) {
    // Records the stack without lowering its count here.
    if (auto stack = loaded_ammunition()) fight_script::instace->now_bullet = stack;
  }
  const std::string& own = _name;
  if (fight_tool::name_has(own, "朱雀卫——百薇")) {
    const float f = static_cast<float>(fire);
    const float other = target ? static_cast<float>(target->fire) : 0.0f;
    // Needs the target's fire, so it follows choose_target; no target counts as 0. With a fire of
    // 100, a target at 50 gives 120 > 100 and fenghuang_yuhuo, a target at 30 gives 120 > 140,
    // which fails, and zhuque_13.
    prefer_last(*this, f * 1.2f > (f - other) * 2.0f ? sk::fenghuang_yuhuo : sk::zhuque_13, use_skill);
  } else if (fight_tool::name_has(own, "影卫都统——木天钰")) {
    const float foes = static_cast<float>(get_enemy_targets().size());
    // Three foes give 3.6 and pass the limit, two give 2.4 and do not.
    prefer_last(*this, foes * 1.2f > 3.0f ? sk::yingwei_35 : sk::yingwei_34, use_skill);
  } else if (fight_tool::name_has(own, "青龙上将军——羽怀若")) {
    prefer_last(*this, hp < max_hp * 0.5f ? sk::qinglong_37 : sk::qinglong_38, use_skill);
  }
}

}  // namespace game
