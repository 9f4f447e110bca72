#include <algorithm>
#include <memory>
#include <string>

#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "events/technique_page.hpp"
#include "world/checked.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// One page of the exiled prince's technique library: ten techniques the player does not know yet,
// each an answer that leads to learning it, and the answers that turn the page.
void technique_library_page(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  const player& hero = checked(panel.p);
  world.remove_extra_activaty(ids::extra_activaty::liuluo_gongfa);
  auto& pool = world.liuluohuangshi_gongfa_pool;
  std::erase_if(pool, [&hero](int id) { return skill::Contains(hero.skill, id); });
  const int page_number = world.liuluohuangshi_gongfa_page;
  shown.info += compose("\n当前页数为:{0}", {std::to_string(page_number)});
  const technique_page page = technique_page::of(pool.size(), page_number);
  for (std::size_t k = 0; k < page.shown; ++k) {
    // The lookup hands out a fresh copy: keep it alive while its texts are read.
    const std::shared_ptr<skill> record = skill::get_skill_by_id(pool.at(page.first + k));
    const skill& s = checked(record);
    shown.info += "\n#" + or_empty(s.name) + s.get_skill_type_name() + "#\n" + s.get_skill_info();
    panel.append_this_event_select(or_empty(s.name), ids::event::xuexi_gongfa);
  }
  if (page.back) panel.append_this_event_select("上一页", ids::event::liuluohuangshi_gongfa);
  if (page.forward) panel.append_this_event_select("下一页", ids::event::liuluohuangshi_gongfa);
}

}  // namespace

void add_technique_library_effects(event_effect_table& table) {
  table.add(ids::event::liuluohuangshi_gongfa, technique_library_page);
}

}  // namespace game
