#include "panels/life_skill_panel.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "panels/gu_panels.hpp"
#include "panels/item_picker_panel.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/ids/alchemy.hpp"
#include "world/ids/event.hpp"
#include "world/ids/life_skill.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/text_format.hpp"

namespace game {

void life_skill_panel::build_in_view(engine::game_object& view) {
  auto panel = game_panel(view, "life_plane", false);
  life_plane = panel;
  life_skill_transform = holder(*panel, "life_skill_transform");
  auto detail = game_panel(*panel, "life_skill_plane", false);
  life_skill_plane = detail;
  life_skill_plane_text = game_label(*detail, "life_skill_plane_text", "");
  life_skill_plane_button = game_button(*detail, "life_skill_plane_button", "使用");
  close_life_skill_plane_button = game_close_button(*detail, "close_life_skill_plane_button", "返回");
}

void life_skill_panel::start() {
  const auto panel = self<life_skill_panel>();
  bind_click(life_button, panel, &life_skill_panel::life_button_click);
  bind_click(life_skill_plane_button, panel, &life_skill_panel::use_life_skill);
}

void life_skill_panel::life_button_click() {
  if (life_plane->active_self()) {
    life_plane->set_active(false);
    return;
  }
  game_base_ui& screen = ui();
  screen.close_main_planes(3);
  for (const auto& row : life_skill_transform->children()) engine::destroy(row);
  const player& hero = checked(screen.p);
  const auto panel = self<life_skill_panel>();
  const auto add_row = [&screen, this](const std::string& caption) {
    const auto row = engine::instantiate(screen.ordinary_black_small_button, life_skill_transform.get());
    row->get_component_in_children<engine::text>(true)->value = caption;
    return row->get_component<engine::button>();
  };
  for (const auto& skill : hero.life_skill) {
    if (!skill) continue;
    const bool top = skill->level == static_cast<int>(skill->info.size());
    add_row(compose("{0}\nLV{1}{2}", {skill->name, std::to_string(skill->level), top ? "(满级)" : ""}))
        ->on_click.add_listener([panel, skill] {
          panel->now_select_life_skill = skill;
          panel->open_life_skill_plane();
        });
  }
  for (const auto& skill : life_skill::get_life_skill_list()) {
    if (skill && !life_skill::Contains(hero.life_skill, skill->id)) add_row(skill->name + "\n未解锁");
  }
  life_plane->set_active(true);
}

void life_skill_panel::open_life_skill_plane() {
  const life_skill& skill = checked(now_select_life_skill);
  const auto at = static_cast<std::size_t>(skill.level - 1);
  const bool top = skill.level == static_cast<int>(skill.info.size());
  const std::string progress =
      top ? "满级" : compose("{0}/{1}", {std::to_string(skill.exp), std::to_string(skill.level_up_exp.at(at))});
  life_skill_plane_text->value = compose("{0}(LV{1})({2}):\n{3}\n消耗行动:{4}",
                                         {skill.name, std::to_string(skill.level), progress, skill.info.at(at),
                                          std::to_string(skill.point)});
  life_skill_plane->set_active(true);
}

std::vector<std::shared_ptr<player>> life_skill_panel::theft_targets() const {
  const special_value& world = checked(ui().sp);
  std::vector<std::shared_ptr<player>> found;
  for (const auto& character : world.npcs) {
    if (character && character->now_place == world.now_place && (character->money > 0 || !character->bag.empty())) {
      found.push_back(character);
    }
  }
  return found;
}

void life_skill_panel::use_life_skill() {
  const auto skill = now_select_life_skill;
  if (!skill) return;
  if (skill->id == ids::life_skill::xingqie && theft_targets().empty()) {
    main_manager::global_tips("周围没有可以变为目标的npc", 0);
    return;
  }
  if (!game_base_ui::check_remove_ac_point(skill->point)) return;
  game_base_ui& screen = ui();
  switch (skill->id) {
    case ids::life_skill::liandan: spin_silk(*skill); break;
    case ids::life_skill::xingqie: {
      const auto panel = self<life_skill_panel>();
      panel_of<item_picker_panel>(screen).display_select_player_plane(
          theft_targets(), false, false, [panel](std::shared_ptr<player> target) {
            if (target) panel->steal_from(target);
          });
      break;
    }
    case ids::life_skill::xundu:
      checked(screen.sp).next_event.push_back(ids::event::xundu);
      screen.creat_next_event();
      break;
    case ids::life_skill::liangu: panel_of<gu_panels>(screen).open_liangu_plane(); break;
    case ids::life_skill::xiagu: panel_of<gu_panels>(screen).display_xiagu_plane(); break;
    default: break;
  }
  life_skill_plane->set_active(false);
}

void life_skill_panel::spin_silk(life_skill& skill) {
  game_base_ui& screen = ui();
  player& hero = checked(screen.p);
  const std::string level = std::to_string(skill.level);
  item::add_item_to_bag(hero, ids::alchemy::zhusi.id, ids::alchemy::zhusi.kind, skill.level);
  if (skill.level > 1 && engine::random::value() < static_cast<float>(skill.level - 1) * 0.05f) {
    item::add_item_to_bag(hero, ids::alchemy::zhusi.id, ids::alchemy::zhusi.kind, 5);
    hero.element_add(5, element::physical);
    screen.update_small_tips(
        compose("{0}通过{1}产出了{2}张蜘蛛丝并额外产生了一大团蜘蛛丝(蛛丝+5,灵力+5)", {hero._name(), skill.name, level}),
        small_tips_type::character, true);
  } else {
    screen.update_small_tips(compose("{0}通过{1}产出了{2}张蜘蛛丝", {hero._name(), skill.name, level}),
                             small_tips_type::character, true);
  }
  skill.add_exp(skill.use_exp, hero);
}

void life_skill_panel::steal_from(const std::shared_ptr<player>& target) {
  game_base_ui& screen = ui();
  player& thief = checked(screen.p);
  std::vector<std::shared_ptr<item>> taken;
  std::vector<int> counts;
  int money = 0;
  if (life_skill::theft(thief, *target, taken, counts, money)) {
    std::string loot;
    for (std::size_t k = 0; k < taken.size() && k < counts.size(); ++k) {
      auto& stack = checked(taken.at(k));
      stack.num -= std::min(counts.at(k), stack.num);
      loot += stack._name() + std::to_string(counts.at(k)) + "个 ";
    }
    screen.update_small_tips(compose("{0}对{1}使用行窃成功并获得了{2}金钱和{3}",
                                     {thief._name(), target->_name(), std::to_string(money), loot}),
                             small_tips_type::character, true);
  } else {
    if (const auto mark = std::dynamic_pointer_cast<npc>(target)) npc_tool::change_npc_heart_value(*mark, -5);
    screen.update_small_tips(thief._name() + "对" + target->_name() + "使用行窃失败并被发现(好感-5)",
                             small_tips_type::character, true);
  }
  screen.update_small_tips("因为行窃道义-3", small_tips_type::character, true);
  thief.change_justice(-3);
}

}  // namespace game
