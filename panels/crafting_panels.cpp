#include "panels/crafting_panels.hpp"

#include <string>

#include "engine/int_conversion.hpp"
#include "engine/random.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/item.hpp"
#include "world/text_format.hpp"

namespace game {

void crafting_panels::build_on_canvas(engine::game_object& canvas) {
  // The chooser first: the two kinds of forging it opens are drawn over it.
  auto forge = game_panel(canvas, "all_creat_item_plane", false);
  all_creat_item_plane = forge;
  ordinary_creat_item_button = game_button(*forge, "ordinary_creat_item_button", "普通打造");
  special_creat_item_button = game_button(*forge, "special_creat_item_button", "特殊打造");
  game_close_button(*forge, "close_all_creat_item_button", "离开");
  creat_item_plane = game_panel(canvas, "creat_item_plane", false);
  game_close_button(*creat_item_plane, "close_creat_item_button", "返回");
  auto special = game_panel(canvas, "special_creat_item_plane", false);
  special_creat_item_plane = special;
  special_creat_item_transform = holder(*special, "special_creat_item_transform");
  special_creat_item_text = game_label(*special, "special_creat_item_text", "");
  sure_special_creat_item_button = game_button(*special, "sure_special_creat_item_button", "打造");
  game_close_button(*special, "close_special_creat_item_button", "返回");
}

void crafting_panels::start() {
  const auto panel = self<crafting_panels>();
  bind_click(sure_special_creat_item_button, panel, &crafting_panels::sure_special_creat_item_button_click);
  ordinary_creat_item_button->on_click.add_listener([panel] { panel->creat_item_plane->set_active(true); });
  bind_click(special_creat_item_button, panel, &crafting_panels::open_special_creat_item_plane);
}

namespace {

constexpr int xuantie = 20;
constexpr int xuantie_per_try = 15;
// 玄铁池's prize: one per life, by luck or at the 25th try that missed it.
constexpr int xuantie_prize = 19;
constexpr int xuantie_pity_try = 25;

std::shared_ptr<item> equipment(int id) {
  const auto all = item::get_item_list(item_type::zhuangbei);
  if (all) {
    for (const auto& record : *all) {
      if (record && record->id == id) return record;
    }
  }
  throw std::runtime_error("no equipment " + std::to_string(id) + " in the catalogue");
}

}  // namespace

void crafting_panels::open_special_creat_item_plane() {
  now_select_special_creat_item = -1;
  for (const auto& row : special_creat_item_transform->children()) engine::destroy(row);
  special_creat_item_text->value.clear();
  const auto row = engine::instantiate(ui().ordinary_black_small_button, special_creat_item_transform.get());
  row->child(0)->get_component<engine::text>()->value = "玄铁系装备";
  const auto panel = self<crafting_panels>();
  row->get_component<engine::button>()->on_click.add_listener([panel] {
    crafting_panels& smithing = panel.get();
    smithing.now_select_special_creat_item = 0;
    std::string text = "投入十五个玄铁有概率获得以下任何一个装备:";
    for (int id = 18; id <= 24; ++id) {
      const auto piece = equipment(id);
      text += compose("\n{0}{1}", {piece->_name(), piece->rank == item_rank::red ? "(珍稀)" : ""});
    }
    smithing.special_creat_item_text->value = text;
  });
  special_creat_item_plane->set_active(true);
}

void crafting_panels::sure_special_creat_item_button_click() {
  if (now_select_special_creat_item != 0) return;
  game_base_ui& screen = ui();
  player& hero = checked(screen.p);
  special_value& world = checked(screen.sp);
  if (!item::check_have_item(hero.bag, xuantie, item_type::lingbao, xuantie_per_try)) {
    main_manager::global_tips("材料不足", 0);
    return;
  }
  item::remove_item(hero.bag, xuantie, item_type::lingbao, xuantie_per_try);
  int result = 0;
  if (engine::random::value() < 0.04f && !world.is_xuantiechi) {
    world.is_xuantiechi = true;
    result = xuantie_prize;
  } else {
    static const int common[] = {18, 20, 21, 22, 23, 24};
    result = common[engine::random::range(0, 6)];
    world.xuantiechi_num = engine::add_clamped(world.xuantiechi_num, 1);
    if (world.xuantiechi_num == xuantie_pity_try && !world.is_xuantiechi) {
      world.is_xuantiechi = true;
      result = xuantie_prize;
    }
  }
  item::add_item_to_bag(hero, result, item_type::zhuangbei, 1);
  screen.update_small_tips("成功打造" + equipment(result)->_name(), small_tips_type::item, true);
}

}  // namespace game
