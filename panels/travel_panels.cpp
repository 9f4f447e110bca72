#include <iterator>

#include "engine/ui/layout.hpp"
#include "world/checked.hpp"
#include "world/map_tool.hpp"
#include "world/text_format.hpp"
#include "shell/main_manager.hpp"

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
  holder(*ui.small_map_plane, "small_map_transform");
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

namespace {

// A journey: the region and the cost are those of the press, whatever region is chosen after.
void ask_to_move(game_base_ui& ui, const std::string& region, int place, const std::string& place_name, int cost) {
  ui.move_place_ask_text->value =
      compose("你是否确定要消耗{0}行动力去{1}-{2}", {std::to_string(cost), region, place_name});
  ui.move_place_ask_plane->set_active(true);
  ui.sure_move_button->on_click.remove_all_listeners();
  const auto screen = ui.self<game_base_ui>();
  ui.sure_move_button->on_click.add_listener([screen, region, place, cost] {
    game_base_ui& here = screen.get();
    if (place == checked(here.sp).now_place) {
      main_manager::global_tips("你已经在这个地方了", 0);
    } else if (game_base_ui::check_remove_ac_point(cost)) {
      map_tool::move(region, place);
      // A shown action panel goes; it shows the new place's activities when opened again.
      if (here.ac_plane->active_self()) here.ac_plane->set_active(false);
    }
    here.move_place_ask_plane->set_active(false);
  });
  ui.big_map_plane->set_active(true);
}

}  // namespace

void game_base_ui::big_button_click(const std::vector<int>& places) {
  const special_value& world = checked(sp);
  const std::string region = world.now_select_zhouname_move_to.value_or("");
  const auto list = small_map_plane->child(0);
  for (const auto& row : list->children()) engine::destroy(row);
  const auto names = map_tool::get_map_name_dictionary();
  const int cost = region == world.now_stay_zhouname ? 5 : 15;
  const auto screen = self<game_base_ui>();
  for (int place : places) {
    const std::string name = names.value_or(place, "");
    const auto row = engine::instantiate(ordinary_black_small_button, list.get());
    row->child(0)->get_component<engine::text>()->value = name;
    row->get_component<engine::button>()->on_click.add_listener(
        [screen, region, place, name, cost] { ask_to_move(screen.get(), region, place, name, cost); });
  }
  const auto back = engine::instantiate(ordinary_black_small_button, list.get());
  back->child(0)->get_component<engine::text>()->value = "返回";
  back->get_component<engine::button>()->on_click.add_listener([screen] { screen->big_map_plane->set_active(true); });
  small_map_plane->set_active(true);
  big_map_plane->set_active(false);
}

}  // namespace game
