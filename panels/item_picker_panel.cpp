#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The item picker that other panels open to choose an item from the bag.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  auto picker = game_panel(canvas, "ordinary_select_item_plane", false);
  ui.ordinary_select_item_plane = picker;
  ui.ordinary_select_items_transform = holder(*picker, "ordinary_select_items_transform");
}

}  // namespace

// TODO(stub): the picker's rows and its callback come with the item and character pickers.
const panel_group item_picker_panel{nullptr, &build, nullptr};

}  // namespace game
