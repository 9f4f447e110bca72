#include "life/game_base_ui.hpp"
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

// TODO(stub): the special smithing panel and its confirmation.
void game_base_ui::open_special_creat_item_plane() {}
void game_base_ui::sure_special_creat_item_button_click() {}

}  // namespace game
