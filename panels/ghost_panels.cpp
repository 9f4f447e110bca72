#include "engine/ui/input_field.hpp"
#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The tamed ghosts, and renaming one of them.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  auto ghosts = game_panel(canvas, "yuguiplane", false);
  ui.yuguiplane = ghosts;
  ui.yugui_transform = holder(*ghosts, "yugui_transform");
  auto rename = game_panel(canvas, "change_name_plane", false);
  ui.change_name_plane = rename;
  ui.change_name_input = rename->add_child("change_name_input")->add_component<engine::input_field>();
  ui.sure_change_name = game_button(*rename, "sure_change_name", "确定");
}

}  // namespace

// TODO(stub): the ghost list, its cards and the renaming come with the tamed ghosts.
const panel_group ghost_panels{nullptr, &build, nullptr};

}  // namespace game
