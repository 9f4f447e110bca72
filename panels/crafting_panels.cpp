#include <string>

#include "engine/int_conversion.hpp"
#include "engine/random.hpp"
#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/item.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// Crafting: ordinary crafting, and the special smithing of named weapons.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  ui.creat_item_plane = game_panel(canvas, "creat_item_plane", false);
  auto forge = game_panel(canvas, "all_creat_item_plane", false);
  ui.all_creat_item_plane = forge;
  ui.ordinary_creat_item_button = game_button(*forge, "ordinary_creat_item_button", "普通打造");
  ui.special_creat_item_button = game_button(*forge, "special_creat_item_button", "特殊打造");
  auto special = game_panel(canvas, "special_creat_item_plane", false);
  ui.special_creat_item_plane = special;
  ui.special_creat_item_transform = holder(*special, "special_creat_item_transform");
  ui.special_creat_item_text = game_label(*special, "special_creat_item_text", "");
  ui.sure_special_creat_item_button = game_button(*special, "sure_special_creat_item_button", "打造");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.sure_special_creat_item_button, screen, &game_base_ui::sure_special_creat_item_button_click);
  ui.ordinary_creat_item_button->on_click.add_listener([screen] { screen->creat_item_plane->set_active(true); });
  bind_click(ui.special_creat_item_button, screen, &game_base_ui::open_special_creat_item_plane);
}

}  // namespace

const panel_group crafting_panels{nullptr, &build, &bind};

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

void game_base_ui::open_special_creat_item_plane() {
  now_select_special_creat_item = -1;
  for (const auto& row : special_creat_item_transform->children()) engine::destroy(row);
  special_creat_item_text->value.clear();
  const auto row = engine::instantiate(ordinary_black_small_button, special_creat_item_transform.get());
  row->child(0)->get_component<engine::text>()->value = "玄铁系装备";
  const auto screen = self<game_base_ui>();
  row->get_component<engine::button>()->on_click.add_listener([screen] {
    game_base_ui& ui = screen.get();
    ui.now_select_special_creat_item = 0;
    std::string text = "投入十五个玄铁有概率获得以下任何一个装备:";
    for (int id = 18; id <= 24; ++id) {
      const auto piece = equipment(id);
      text += "\n" + piece->_name() + (piece->rank == item_rank::red ? "(珍稀)" : "");
    }
    ui.special_creat_item_text->value = text;
  });
  special_creat_item_plane->set_active(true);
}

void game_base_ui::sure_special_creat_item_button_click() {
  if (now_select_special_creat_item != 0) return;
  player& hero = checked(p);
  special_value& world = checked(sp);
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
  update_small_tips("成功打造" + equipment(result)->_name(), small_tips_type::item, true);
}

}  // namespace game
