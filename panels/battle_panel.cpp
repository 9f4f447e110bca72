/*
 * Builds the fight background before the fight plane and stores both in the shared ui for later
 * use.
 */
#include "panels/battle_panel.hpp"

#include "combat/fight_plane.hpp"
#include "life/game_base_ui.hpp"
#include "shell/game_controls.hpp"

namespace game {

void battle_panel::build_on_canvas(engine::game_object& canvas) {
  ui().fight_background_plane = game_panel(canvas, "fight_background_plane", false);
  ui().fight_plane = make_fight_plane(canvas);
}

}  // namespace game
