#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// Alchemy: five material slots, the brewing itself, and the torn pill book.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  auto alchemy = game_panel(canvas, "liandan_plane", false);
  ui.liandan_plane = alchemy;
  for (int slot = 0; slot < 5; ++slot) ui.liandan_material_buttons.push_back(game_button(*alchemy, "material", "无"));
  ui.sure_liandan_button = game_button(*alchemy, "sure_liandan_button", "炼制");
  ui.close_liandan_button = game_button(*alchemy, "close_liandan_button", "关闭");
  ui.danshucanjuan_plane = game_panel(canvas, "danshucanjuan_plane", false);
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  for (std::size_t i = 0; i < ui.liandan_material_buttons.size(); ++i) {
    const auto slot_button = ui.liandan_material_buttons.at(i);
    const auto label = slot_button->object().get_component_in_children<engine::text>(true);
    slot_button->on_click.add_listener(
        [screen, i, label] { screen->select_liandan_material(static_cast<int>(i), label); });
  }
  bind_click(ui.sure_liandan_button, screen, &game_base_ui::sure_liandan_button_click);
  bind_click(ui.close_liandan_button, screen, &game_base_ui::close_liandan_button_click);
}

}  // namespace

const panel_group alchemy_panel{nullptr, &build, &bind};

// TODO(stub): the alchemy panel.
void game_base_ui::select_liandan_material(int, engine::ref<engine::text>) {}
void game_base_ui::sure_liandan_button_click() {}
void game_base_ui::close_liandan_button_click() {}

}  // namespace game
