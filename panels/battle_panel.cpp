#include "combat/fight_script.hpp"
#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The battle panel, which carries the fight script, and the ground drawn behind it.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  ui.fight_background_plane = game_panel(canvas, "fight_background_plane", false);
  auto battle = game_panel(canvas, "fight_plane", false);
  battle->add_component<fight_script>();
  ui.fight_plane = battle;
}

}  // namespace

// TODO(stub): the battle panel's labels, bars, strip and command area come with the battles.
const panel_group battle_panel{nullptr, &build, nullptr};

}  // namespace game
