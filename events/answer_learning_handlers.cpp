#include <memory>
#include <string>
#include <vector>

#include "events/event_effect_families.hpp"
#include "events/technique_page.hpp"
#include "world/checked.hpp"
#include "world/ids/event.hpp"
#include "world/json/key_value.hpp"
#include "world/life_skill.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

// The answers that teach: an entry of the sect library, or a technique of the library of the
// exiled prince, whose pages the answers turn.

namespace game {

namespace {

// Studies one entry of the sect library: kind 0 a skill, any other kind a life skill.
void study_library_entry(event_system& panel, key_value<int, int> entry) {
  player& hero = checked(panel.p);
  const int id = entry.value;
  if (entry.key != 0) {
    const auto life_skills = life_skill::get_life_skill_list();
    const std::string name = life_skills.at(static_cast<std::size_t>(id))->name;
    if (life_skill::Contains(hero.life_skill, id)) {
      event_system::add_string_event("你已经学会" + name + "了");
      return;
    }
    life_skill::add_skill(hero, id, 1);
    event_system::add_string_event("你经过一段时间的钻研成功习得" + name);
    return;
  }
  if (skill::Contains(hero.skill, id)) {
    event_system::add_string_event(compose("你已经学会{0}了", {or_empty(checked(skill::get_skill_by_id(id)).name)}));
    return;
  }
  skill::add_skill(hero, id, 1);
  event_system::add_string_event("你经过一段时间的钻研成功习得" + or_empty(checked(skill::get_player_skill_by_id(hero, id)).name));
}

void bind_library(event_system& panel) {
  const auto entries = checked(panel.sp).team_library;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    bind_answer(panel, i, [entry = entries.at(i)](event_system& shown) { study_library_entry(shown, entry); });
  }
}

// The techniques of the shown page pick the one to learn; the page answers turn the page.
void bind_technique_page(event_system& panel) {
  const special_value& world = checked(panel.sp);
  const auto& pool = world.liuluohuangshi_gongfa_pool;
  const technique_page page = technique_page::of(pool.size(), world.liuluohuangshi_gongfa_page);
  for (std::size_t k = 0; k < page.shown; ++k) {
    bind_answer(panel, k, [id = pool.at(page.first + k)](event_system& shown) {
      checked(shown.sp).liuluohuangshi_gongfa = id;
    });
  }
  if (page.back) bind_answer(panel, *page.back, [](event_system& shown) { --checked(shown.sp).liuluohuangshi_gongfa_page; });
  if (page.forward) {
    bind_answer(panel, *page.forward, [](event_system& shown) { ++checked(shown.sp).liuluohuangshi_gongfa_page; });
  }
}

}  // namespace

void add_learning_answer_binders(answer_binders& binders) {
  add_answer_binder(binders, ids::event::zongmen_cangjing, bind_library);
  add_answer_binder(binders, ids::event::liuluohuangshi_gongfa, bind_technique_page);
}

}  // namespace game
