#include "panels/bag_panel.hpp"

#include "shell/game_controls.hpp"

namespace game {

void bag_panel::build_on_canvas(engine::game_object& canvas) {
  auto bag = game_panel(canvas, "bag_plane", false);
  bag_plane = bag;
  bag_area_slider = game_slider(*bag, "bag_area_slider");
  bag_area_rect = game_scroll_area(*bag, "bag_area_rect", 300);
  item_transform = bag_area_rect->content;
  bag_item_info_plane = game_panel(*bag, "bag_item_info_plane", false);
  guizutujian_plane = game_panel(canvas, "guizutujian_plane", false);
}

void bag_panel::start() { bag_ui_start(); }

// TODO(stub): the bag panel's tabs, filters, count buttons and use button.
void bag_panel::bag_ui_start() {}

}  // namespace game
