#include <iterator>

#include "engine/ui/layout.hpp"
#include "world/checked.hpp"

#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// Travel: the region map of the main screen, the place list of a region and the confirmation of
// a journey.
namespace game {

namespace {

// The ten regions, in the order of big_map_buttons, with the place list each one shows.
struct region_button {
  const char* name;
  std::vector<int> special_value::*places;
};
const region_button regions[] = {
    {"中州", &special_value::zhongzhou_map}, {"岚州", &special_value::lanzhou_map},
    {"虹州", &special_value::hongzhou_map},  {"轩州", &special_value::xuanzhou_map},
    {"宁州", &special_value::ningzhou_map},  {"月州", &special_value::yuezhou_map},
    {"云州", &special_value::yunzhou_map},   {"浅州", &special_value::qianzhou_map},
    {"启州", &special_value::qizhou_map},    {"东海", &special_value::donghai_map},
};

// The region map stays in the main view; each time step brings it back.
void build_map(game_base_ui& ui, engine::game_object& view) {
  auto map = game_panel(view, "big_map_plane", true, engine::layout::kind::grid);
  map->get_component<engine::layout>()->columns = 5;
  ui.big_map_plane = map;
  for (const region_button& region : regions) ui.big_map_buttons.push_back(game_button(*map, "big_map_button", region.name));
}

void build(game_base_ui& ui, engine::game_object& canvas) {
  ui.small_map_plane = game_panel(canvas, "small_map_plane", false);
  auto move = game_panel(canvas, "move_place_ask_plane", false);
  ui.move_place_ask_plane = move;
  ui.move_place_ask_text = game_label(*move, "move_place_ask_text", "");
  ui.sure_move_button = game_button(*move, "sure_move_button", "前往");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  for (std::size_t i = 0; i < std::size(regions); ++i) {
    const region_button region = regions[i];
    ui.big_map_buttons.at(i)->on_click.add_listener([screen, region] {
      special_value& world = checked(screen->sp);
      world.now_select_zhouname_move_to = region.name;
      screen->big_button_click(world.*region.places);
    });
  }
}

}  // namespace

const panel_group travel_panels{&build_map, &build, &bind};

// TODO(stub): the place list of the travel map.
void game_base_ui::big_button_click(const std::vector<int>&) {}

}  // namespace game
