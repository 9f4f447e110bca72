#include <algorithm>
#include <string>

#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "world/checked.hpp"
#include "world/ids/event.hpp"
#include "world/skill.hpp"

// The martial hall of the human cities: its master teaches one weapon class a season.
namespace game {

namespace {

// The weapon classes of body art, 0 to 7.
constexpr int first_class = 0;
constexpr int last_class = 7;

bool knows_class(const player& hero, int weapon_class) {
  const auto& known = hero.can_study_body_art_skill;
  return std::find(known.begin(), known.end(), weapon_class) != known.end();
}

// Every class the player may not study yet is an answer, named by its weapon, in class order;
// the answers' handlers note which one was picked.
void offer_classes(event_system& panel, event_talk&) {
  const player& hero = checked(panel.p);
  for (int c = first_class; c <= last_class; ++c) {
    if (!knows_class(hero, c)) panel.append_this_event_select(skill::get_body_art_skill_main_key(c), ids::event::wuxing_xuecheng);
  }
}

// The season spent on the picked class opens it to the player.
void learn_class(event_system& panel, event_talk& shown) {
  const int picked = checked(panel.sp).event_ordinary_value1;
  checked(panel.p).can_study_body_art_skill.push_back(picked);
  const std::string weapon = skill::get_body_art_skill_main_key(picked);
  shown.info = "你在武行练了一季度的" + weapon + ",成功掌握了" + weapon + "类体术的奥秘。";
}

}  // namespace

void add_martial_hall_effects(event_effect_table& table) {
  table.add(ids::event::wuxing, offer_classes);
  table.add(ids::event::wuxing_xuecheng, learn_class);
}

}  // namespace game
