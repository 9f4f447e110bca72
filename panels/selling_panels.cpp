#include "panels/selling_panels.hpp"

#include "shell/game_controls.hpp"

namespace game {

// TODO(stub): the selling and divine-item panels' contents and controls.
void selling_panels::build_on_canvas(engine::game_object& canvas) {
  solt_item_plane = game_panel(canvas, "solt_item_plane", false);
  god_item_add_plane = game_panel(canvas, "god_item_add_plane", false);
}

}  // namespace game
