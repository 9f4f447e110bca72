#include "panels/item_picker_panel.hpp"

#include "shell/game_controls.hpp"

namespace game {

// TODO(stub): the picker's rows and its callback come with the item and character pickers.
void item_picker_panel::build_on_canvas(engine::game_object& canvas) {
  auto picker = game_panel(canvas, "ordinary_select_item_plane", false);
  ordinary_select_item_plane = picker;
  ordinary_select_items_transform = holder(*picker, "ordinary_select_items_transform");
}

}  // namespace game
