#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The action panel: the fixed activities, and those of the place where the player stands.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& view) {
  auto panel = game_panel(view, "ac_plane", false);
  ui.ac_plane = panel;
  ui.default_ac_transform = holder(*panel, "default_ac_transform");
  ui.place_ac_transform = holder(*panel, "place_ac_transform");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.ac_display_button, screen, &game_base_ui::display_ac_plane);
}

}  // namespace

const panel_group action_panel{&build, nullptr, &bind};

// TODO(stub): the action panel with the activities of the place, extra and sect activities.
void game_base_ui::display_ac_plane() {}
// TODO(stub): paying an activity.
void game_base_ui::ac_button(int, int, int) {}

}  // namespace game
