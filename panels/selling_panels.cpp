#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// Selling items, and raising the divine items.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  ui.solt_item_plane = game_panel(canvas, "solt_item_plane", false);
  ui.god_item_add_plane = game_panel(canvas, "god_item_add_plane", false);
}

}  // namespace

// TODO(stub): the selling and divine-item panels' contents and controls.
const panel_group selling_panels{nullptr, &build, nullptr};

}  // namespace game
