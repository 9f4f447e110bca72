#include "panels/ghost_panels.hpp"

#include "shell/game_controls.hpp"

namespace game {

// TODO(stub): the ghost list, its cards and the renaming come with the tamed ghosts.
void ghost_panels::build_on_canvas(engine::game_object& canvas) {
  auto ghosts = game_panel(canvas, "yuguiplane", false);
  yuguiplane = ghosts;
  yugui_transform = holder(*ghosts, "yugui_transform");
  auto rename = game_panel(canvas, "change_name_plane", false);
  change_name_plane = rename;
  change_name_input = rename->add_child("change_name_input")->add_component<engine::input_field>();
  sure_change_name = game_button(*rename, "sure_change_name", "确定");
}

}  // namespace game
