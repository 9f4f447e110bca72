#include "panels/alchemy_panel.hpp"

#include "shell/game_controls.hpp"

namespace game {

void alchemy_panel::build_on_canvas(engine::game_object& canvas) {
  auto alchemy = game_panel(canvas, "liandan_plane", false);
  liandan_plane = alchemy;
  for (int slot = 0; slot < 5; ++slot) liandan_material_buttons.push_back(game_button(*alchemy, "material", "无"));
  sure_liandan_button = game_button(*alchemy, "sure_liandan_button", "炼制");
  close_liandan_button = game_button(*alchemy, "close_liandan_button", "关闭");
  danshucanjuan_plane = game_panel(canvas, "danshucanjuan_plane", false);
  game_close_button(*danshucanjuan_plane, "close_danshucanjuan_button", "关闭");
}

void alchemy_panel::start() {
  const auto panel = self<alchemy_panel>();
  for (std::size_t i = 0; i < liandan_material_buttons.size(); ++i) {
    const auto slot_button = liandan_material_buttons.at(i);
    const auto label = slot_button->object().get_component_in_children<engine::text>(true);
    slot_button->on_click.add_listener(
        [panel, i, label] { panel->select_liandan_material(static_cast<int>(i), label); });
  }
  bind_click(sure_liandan_button, panel, &alchemy_panel::sure_liandan_button_click);
  bind_click(close_liandan_button, panel, &alchemy_panel::close_liandan_button_click);
}

// TODO(stub): the alchemy panel.
void alchemy_panel::select_liandan_material(int, engine::ref<engine::text>) {}
void alchemy_panel::sure_liandan_button_click() {}
// Closing the furnace leaves the materials where they are: nothing was refined.
void alchemy_panel::close_liandan_button_click() { liandan_plane->set_active(false); }

}  // namespace game
