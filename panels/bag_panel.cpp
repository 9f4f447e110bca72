#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The bag: the item list with its tabs and filters, the detail of the selected item, and the
// noble ghosts' handbook that a bag item opens.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  auto bag = game_panel(canvas, "bag_plane", false);
  ui.bag_plane = bag;
  ui.bag_area_slider = game_slider(*bag, "bag_area_slider");
  ui.bag_area_rect = game_scroll_area(*bag, "bag_area_rect", 300);
  ui.item_transform = ui.bag_area_rect->content;
  ui.bag_item_info_plane = game_panel(*bag, "bag_item_info_plane", false);
  ui.guizutujian_plane = game_panel(canvas, "guizutujian_plane", false);
}

void bind(game_base_ui& ui) { ui.bag_ui_start(); }

}  // namespace

const panel_group bag_panel{nullptr, &build, &bind};

// TODO(stub): the bag panel's tabs, filters, count buttons and use button.
void game_base_ui::bag_ui_start() {}

}  // namespace game
