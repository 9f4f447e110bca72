#include <algorithm>

#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

// One use of a skill: the opening of the action, the ordinary skills, the generated body-art
// techniques by their kind, and what every skill does after its own rule.
namespace game {

namespace {

namespace sk = ids::skill;

// The values of skill_small_type that check_body_art_technique tells apart. sword has no case
// there and takes the default branch, which adds true damage.
enum body_art_kind { sword = 0, fist = 1, finger = 2, spear = 3, staff = 4, blade = 5, whip = 6, hammer = 7 };

constexpr float learning_chance = 0.1f;
constexpr int learnt_top_level = 5;
// Tripled fist techniques strike at 0.6 of their strength: 2 hits of 100 become 6 hits of 60, so
// 360 in place of 200 before defence.
constexpr float fist_share = 0.6f;
constexpr int fist_hits_per_count = 3;

bool chance(float p) { return engine::random::value() < p; }

std::string level_of(const skill& s) { return std::to_string(s.level); }

// The main line of most actions: who used what on whom, and the damage it dealt.
std::string standard_line(const fight_character& actor, const fight_character& target, const skill& s,
                          const std::string& figure) {
  return compose("{0}对{1}使用{2}[LV{3}]造成{4}伤害", {actor.name(), target.name(), or_empty(s.name), level_of(s), figure});
}

std::string grey_figure(float v) { return process_color::grey(general_float_text(v)); }

// at() checks the index, so a skill with fewer values than its rule needs fails here and does not
// read past the end.
float value_at(const skill& s, std::size_t i) { return s.skill_values.at(i); }

// The body-art hits of one fighter list that drop out as they are struck.
void drop(std::vector<std::shared_ptr<fight_character>>& l, const fight_character& f) {
  // Compares addresses, not names, so two fighters who share a name stay distinct. A fighter who
  // is not in the list leaves it unchanged.
  l.erase(std::remove_if(l.begin(), l.end(), [&](const auto& x) { return x.get() == &f; }), l.end());
}

}  // namespace

void fight_script::check_skill(const std::shared_ptr<fight_character>& f, const std::shared_ptr<skill>& sk_ptr) {
  skill& s = checked(sk_ptr);
  fight_character& target = checked(f);
  display_string.clear();
  // Invulnerability ends the whole action: the target learns nothing, no rule runs and the tail is
  // skipped, so the actor's transformation skills stay too.
  if (target.is_wudi) {
    display_string.push_back(target.name() + "无敌");
    return;
  }
  display_string.emplace_back();
  learn_by_being_hit(target, s);
  // One options object serves the whole action: a rule that changes it affects the later hits that
  // are given it, but not those made with nullptr or with options of their own.
  pain_info options;
  int kezhi = 0;
  float last_damage = 0.0f;
  if (s.id >= 1000) {
    check_body_art_technique(f, s, options, kezhi, last_damage);
  } else if (!check_special_skill(f, s, options, kezhi, last_damage)) {
    check_ordinary_skill(f, s, options, kezhi, last_damage);
  }
  skill_tail(f, s, kezhi, last_damage);
}

// Gives a struck fighter the skill that is being used on them, if it is a damage skill they lack
// and their record holds qixuan_xiti. The fighter's own list gets it each time this applies; the
// one-in-ten roll decides only whether the record gets it as well.
void fight_script::learn_by_being_hit(fight_character& f, const skill& s) {
  if (f.has_skill(s.id) || s.skill_type != skill::skill_types::pain) return;
  player& record = checked(f.this_player);
  if (!record.has_deskill(ids::deskill::qixuan_xiti)) return;
  std::shared_ptr<skill> learnt;
  if (s.id < 1000) {
    learnt = skill::get_skill_by_id(s.id);
  } else {
    // The life's own technique is shared by the world: the fighter learns a copy of it.
    learnt = std::make_shared<skill>();
    learnt->copy(checked(skill::get_skill_by_id(s.id)));
  }
  // The level is raised before the roll because add_skill is handed learnt->level.
  if (record.has_deskill(ids::deskill::tianzong_qicai)) {
    checked(learnt).level = learnt_top_level;
    learnt->level_up(record);
  }
  if (chance(learning_chance)) {
    skill::add_skill(record, learnt->id, learnt->level);
    if (record.id == 0 && f.team == 0) {
      live_game().update_small_tips(or_empty(record.name) + "因为炁玄习体获得技能" + or_empty(learnt->name),
                                    small_tips_type::deskill, true);
    }
  }
  f.skills.push_back(learnt);
}

// The pain type picks both the attack figure and the element: strong uses strong_attack and the
// actor's element, anything else body_art_attack and physical. With a first value of 1.5 and an
// attack of 200 the raw damage is 300.
void fight_script::check_ordinary_skill(const std::shared_ptr<fight_character>& f, skill& s, pain_info& options,
                                        int& kezhi, float& last_damage) {
  fight_character& actor = acting_fighter();
  fight_character& target = *f;
  const bool strong = s.pain_type == skill::pain_types::strong;
  float damage = value_at(s, 0) * (strong ? actor.strong_attack : actor.body_art_attack);
  element e = strong ? actor.this_element : element::physical;
  std::vector<std::string> aftershock;
  if (s.id == sk::canglan_nutao) {
    // Here the value scales life, not attack: strong_attack 200, value 0.1 and max_hp 1000 give
    // 300.
    damage = actor.strong_attack + value_at(s, 0) * actor.max_hp;
    if (strong) e = element::water;
  } else if (s.id == sk::suixing_chui) {
    // Added before the aftershock is worked out, so the bonus counts there too: 200 plus 0.7 of a
    // body-art attack of 100 is 270, and the other foes take 54 each before defence.
    damage += 0.7f * actor.body_art_attack;
    // Walks a copy, so a change to fight_characters during a hit cannot invalidate the loop.
    for (const auto& other : std::vector(fight_characters)) {
      if (other->team == actor.team || other.get() == &target) continue;
      // Side hits report their counter result into a throwaway, leaving kezhi to the main hit,
      // whose tag the tail appends.
      int ignored = 0;
      const float d = process_pain(*other, 0.2f * damage, element::ground, ignored, actor, &options);
      aftershock.push_back(compose("{0}因为碎星锤的余波受到{1}伤害", {other->name(), general_float_text(d)}));
    }
    if (strong) e = element::ground;
  }
  const float dealt = process_skill_pain(target, s, damage, e, kezhi, actor, &options);
  last_damage = dealt;
  const std::string figure = strong ? process_color::purple(general_float_text(dealt), e) : grey_figure(dealt);
  display_string.at(0) = standard_line(actor, target, s, figure);
  display_string.insert(display_string.end(), aftershock.begin(), aftershock.end());
  if (s.id == sk::dali_jingang_zhi) {
    // Taken from the damage dealt, not the raw amount, and after the hit, so it helps later blows
    // and not this one.
    const float cut = dealt * value_at(s, 1);
    target.body_art_defense -= cut;
    display_string.push_back("【因为大力金刚指的效果额外削减" + target.name() + fixed_text(cut, 1) + "的体术防御】");
  }
  if (s.id == sk::fanji_42 || s.id == sk::fanji_79) {
    int ignored = 0;
    // The roles swap: the target strikes back with what it was dealt. nullptr keeps the actor's
    // options out of it, and last_damage still holds the actor's own hit.
    const float back = process_pain(actor, dealt, element::physical, ignored, target, nullptr);
    display_string.at(0) += compose("{0}受到{1}反击造成的{2}体术伤害\n",
                                    {actor.name(), target.name(), general_float_text(back)});
  }
}

// The first value times body_art_attack is the base damage; the second changes meaning with the
// kind: number of hits for fist and blade, a percentage for finger, staff and hammer, number of
// targets for whip, and a factor for the true damage in the default branch.
void fight_script::check_body_art_technique(const std::shared_ptr<fight_character>& f, skill& s, pain_info& options,
                                            int& kezhi, float& last_damage) {
  fight_character& actor = acting_fighter();
  fight_character& target = *f;
  const bool tripled = checked(actor.this_player).has_deskill(ids::deskill::quan_san);
  float damage = value_at(s, 0) * actor.body_art_attack;
  // Overwrites last_damage on each call, so after several hits the tail sees the figure of the
  // last one, not the sum.
  const auto hit = [&](fight_character& on, float amount) {
    last_damage = process_skill_pain(on, s, amount, element::physical, kezhi, actor, &options);
    return last_damage;
  };
  const std::string actor_name = actor.name();
  switch (s.skill_small_type) {
    case fist:
    case blade: {
      display_string.at(0) =
          compose("{0}对{1}使用{2}[LV{3}]造成如下伤害", {actor_name, target.name(), or_empty(s.name), level_of(s)});
      int n = truncate_to_int(value_at(s, 1));
      if (s.skill_small_type == fist && tripled) {
        // Multiplies in 64 bits so that a large count cannot overflow int before it is clamped.
        n = clamp_to_int(static_cast<std::int64_t>(n) * fist_hits_per_count);
        damage *= fist_share;
      }
      // A count of zero or less leaves just the heading line and a last damage of 0.
      for (int i = 0; i < n; ++i) display_string.push_back("造成" + grey_figure(hit(target, damage)) + "体术伤害");
      break;
    }
    case finger: {
      if (tripled) damage *= 1.2f;
      const float dealt = hit(target, damage);
      const float slow = value_at(s, 1);
      // Works on the current speed, so repeated uses compound: a slow of 25 takes 40 to 30, then
      // 30 to 22.
      target.speed = truncate_to_int(static_cast<float>(target.speed) * (1.0f - slow / 100.0f));
      display_string.at(0) = compose("{0}对{1}使用{2}[LV{3}]造成{4}伤害并减少目标{5}%速度",
                                     {actor_name, target.name(), or_empty(s.name), level_of(s), grey_figure(dealt),
                                      general_float_text(slow)});
      break;
    }
    case staff: {
      // Must precede the hit, which reads the options: a value of 30 lowers the share from 1.0 to
      // 0.7.
      options.remove_defense -= value_at(s, 1) / 100.0f;
      const float dealt = hit(target, damage);
      display_string.at(0) = compose("{0}对{1}使用{2}[LV{3}]造成{4}伤害(此次伤害无视{5}%目标体术防御)",
                                     {actor_name, target.name(), or_empty(s.name), level_of(s), grey_figure(dealt),
                                      general_float_text(value_at(s, 1))});
      break;
    }
    case whip: {
      auto left = actor.get_enemy_targets();
      display_string.at(0) = standard_line(actor, target, s, grey_figure(hit(target, damage)));
      drop(left, target);
      // The target counts as the first strike, so a value of 3 against five foes hits the target
      // and two others picked at random. Struck foes leave the list, so none is hit twice, and the
      // loop ends early when it runs empty.
      int strikes = 1;
      while (static_cast<float>(strikes) < value_at(s, 1) && !left.empty()) {
        // A copy of the pointer, not a reference into the list, because drop shifts the list's
        // elements while it still compares against this fighter.
        const auto next = left.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(left.size()))));
        display_string.push_back(standard_line(actor, *next, s, grey_figure(hit(*next, damage))));
        drop(left, *next);
        ++strikes;
      }
      break;
    }
    case hammer: {
      display_string.at(0) = standard_line(actor, target, s, grey_figure(hit(target, damage)));
      // The value is a percentage: 25 stuns about one time in four.
      if (chance(value_at(s, 1) / 100.0f)) {
        target.add_buff(fight_buff_type::vertigo, actor.shared_from_this(), 0.0f, 0.0f);
        display_string.push_back(target.name() + "已经被眩晕了");
      }
      break;
    }
    case spear: display_string.at(0) = standard_line(actor, target, s, grey_figure(hit(target, damage))); break;
    default: {
      display_string.at(0) = standard_line(actor, target, s, grey_figure(hit(target, damage)));
      const float truth = value_at(s, 1) * static_cast<float>(actor.max_rank());
      // Separate options keep the true-damage flag away from the action's own. A value of 20 at
      // max_rank 3 adds 60, and last_damage keeps the main hit.
      pain_info true_pain;
      true_pain.is_true_pain = true;
      int ignored = 0;
      process_pain(target, truth, element::physical, ignored, actor, &true_pain);
      display_string.push_back(compose("额外造成{0}伤害的真伤", {general_float_text(truth)}));
      break;
    }
  }
}

void fight_script::skill_tail(const std::shared_ptr<fight_character>& f, skill& s, int kezhi, float last_damage) {
  fight_character& actor = acting_fighter();
  fight_character& target = *f;
  // A fighter transforms once per battle; one left without a usable skill gets the default attack.
  for (const int id : {sk::bianshen_17, sk::bianshen_18, sk::bianshen_19}) skill::remove_skill(actor.skills, id);
  actor.keep_an_active_skill();
  display_string.at(0) += fight_tool::is_kezhi_string(kezhi);
  if (actor.has_skill(sk::tunshi)) {
    for (const auto& food : checked(target.this_player).bag) {
      const bool meal = food->item_Type == item_type::food || food->item_Type == item_type::food_mate;
      // An eaten stack stays in the bag at zero, so empty ones are passed over here. One item is
      // eaten per action: with max_hp 1000, food restores 50 and food_mate 25, before whatever
      // recovery itself applies.
      if (!meal || food->num < 1) continue;
      --food->num;
      const bool whole = food->item_Type == item_type::food;
      actor.recovery(actor.max_hp * (whole ? 0.05f : 0.025f));
      display_string.push_back(compose("{0}吞食了{1}的{2}回复{3}%最大生命的血量",
                                       {actor.name(), target.name(), food->_name(), whole ? "5" : "2.5"}));
      break;
    }
  }
  if (actor._name.find("焚谷神的利剑") != std::string::npos) {
    display_string.push_back("发动神器效果:回复主人该物品造成伤害数值,(回复" +
                             process_color::green(general_float_text(last_damage)) + ")");
    for (const auto& other : fight_characters) {
      // Each fighter whose name contains the words is healed, up to max_hp: 950 of 1000 with a
      // last damage of 80 ends at 1000.
      if (other->_name.find("顾舒") != std::string::npos) other->hp = std::min(other->hp + last_damage, other->max_hp);
    }
  }
  if (actor.zhuangbei == ids::item::zhuangbei::tiegu_quantao.id && s.skill_small_type == fist &&
      actor.this_element != element::water) {
    int ignored = 0;
    // A tenth of the target's max_hp, so 200 against 2000, goes in as a fresh fire hit without the
    // action's options; actors of the water element are excluded above.
    const float d = process_pain(target, 0.1f * target.max_hp, element::fire, ignored, actor, nullptr);
    display_string.push_back(compose("触发阳凰拳套效果:额外造成{0}火炁伤害", {general_float_text(d)}));
  }
  if (checked(actor.this_player).has_deskill(ids::deskill::chixuedie_zhu) && actor.has_skill(sk::chixuedie_gu)) {
    // Comes after the loop over fight_characters has ended, since this call adds fighters to the
    // battle.
    fight_tool::creat_chixuedie(4, actor.team);
    display_string.push_back("触发赤血蝶蛊效果：生成4只赤血蝶");
  }
}

}  // namespace game
