#include "panels/selling_panels.hpp"

#include "shell/game_controls.hpp"

namespace game {

// TODO(stub): the selling and divine-item panels' contents and controls.
void selling_panels::build_on_canvas(engine::game_object& canvas) {
  solt_item_plane = game_panel(canvas, "solt_item_plane", false);
  game_close_button(*solt_item_plane, "close_solt_item_button", "关闭");
  god_item_add_plane = game_panel(canvas, "god_item_add_plane", false);
  game_close_button(*god_item_add_plane, "close_god_item_add_button", "关闭");
}

}  // namespace game
