/*
 * Takes the player from a region to a place in three steps: a region button lists that region's
 * places, a place button asks for confirmation at a price, and the confirm button pays and moves.
 * The regions table drives both the building of the region buttons and their wiring in start,
 * which pairs them by index, so build_in_view has to run first. The chosen region passes from the
 * press to the place list through now_select_zhouname_move_to; from there on, each listener
 * carries its own copies of region, place and cost.
 */
#include "panels/travel_panels.hpp"

#include <iterator>

#include "engine/ui/layout.hpp"
#include "panels/action_panel.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/map_tool.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The ten regions, in the order of big_map_buttons, with the place list each one shows.
struct region_button {
  const char* name;
  // A pointer to member, so the table stays constant while the list is read from the current
  // special_value at the moment of the press.
  std::vector<int> special_value::*places;
};
const region_button regions[] = {
    {"中州", &special_value::zhongzhou_map}, {"岚州", &special_value::lanzhou_map},
    {"虹州", &special_value::hongzhou_map},  {"轩州", &special_value::xuanzhou_map},
    {"宁州", &special_value::ningzhou_map},  {"月州", &special_value::yuezhou_map},
    {"云州", &special_value::yunzhou_map},   {"浅州", &special_value::qianzhou_map},
    {"启州", &special_value::qizhou_map},    {"东海", &special_value::donghai_map},
};

}  // namespace

// The region map stays in the main view; each time step brings it back.
void travel_panels::build_in_view(engine::game_object& view) {
  auto map = game_panel(view, "big_map_plane", true, engine::layout::kind::grid);
  // Five columns put the ten regions in two rows.
  map->get_component<engine::layout>()->columns = 5;
  big_map_plane = map;
  for (const region_button& region : regions) big_map_buttons.push_back(game_button(*map, "big_map_button", region.name));
}

void travel_panels::build_on_canvas(engine::game_object& canvas) {
  small_map_plane = game_panel(canvas, "small_map_plane", false);
  // big_button_click fills this holder through child(0), so it has to stay the panel's first
  // child.
  holder(*small_map_plane, "small_map_transform");
  auto move = game_panel(canvas, "move_place_ask_plane", false);
  move_place_ask_plane = move;
  move_place_ask_text = game_label(*move, "move_place_ask_text", "");
  sure_move_button = game_button(*move, "sure_move_button", "前往");
  game_close_button(*move, "cancel_move_button", "取消");
}

void travel_panels::awake() {
  const auto panel = self<travel_panels>();
  ui().on_time_step.add([panel] { panel->big_map_plane->set_active(!checked(panel->ui().sp).is_chengxian); });
  // An ascended life has no map to travel on.
  ui().on_saved_life_installed.add([panel] {
    // Only hides: for a life that has not ascended, the map keeps its state until the next time
    // step sets it.
    if (checked(panel->ui().sp).is_chengxian) panel->big_map_plane->set_active(false);
  });
}

void travel_panels::start() {
  const auto panel = self<travel_panels>();
  for (std::size_t i = 0; i < std::size(regions); ++i) {
    const region_button region = regions[i];
    // The handle and the table row are captured by value because the listener outlives this loop.
    big_map_buttons.at(i)->on_click.add_listener([panel, region] {
      special_value& world = checked(panel->ui().sp);
      // Stored before big_button_click runs, which reads the region's name back to price the
      // journey.
      world.now_select_zhouname_move_to = region.name;
      panel->big_button_click(world.*region.places);
    });
  }
}

void travel_panels::ask_to_move(const std::string& region, int place, const std::string& place_name, int cost) {
  move_place_ask_text->value = compose("你是否确定要消耗{0}行动力去{1}-{2}", {std::to_string(cost), region, place_name});
  move_place_ask_plane->set_active(true);
  // The one button serves every journey. Without the clearing, the listeners of earlier questions
  // would run too, each trying to pay and move.
  sure_move_button->on_click.remove_all_listeners();
  const auto panel = self<travel_panels>();
  sure_move_button->on_click.add_listener([panel, region, place, cost] { panel->move_to_place(region, place, cost); });
  big_map_plane->set_active(true);
}

void travel_panels::move_to_place(const std::string& region, int place, int cost) {
  // The question closes whatever the outcome; when the journey is refused below, the place list is
  // left as it was.
  move_place_ask_plane->set_active(false);
  // Tested before payment, so picking the present place costs nothing.
  if (place == checked(ui().sp).now_place) {
    main_manager::global_tips("你已经在这个地方了", 0);
    return;
  }
  // Payment comes before the move, and a refusal leaves the player where they are.
  if (!game_base_ui::check_remove_ac_point(cost)) return;
  map_tool::move(region, place);
  // The journey is over: the place list goes, and the action panel follows the new place.
  small_map_plane->set_active(false);
  big_map_plane->set_active(true);
  // Comes after the move because it has to see the new place.
  panel_of<action_panel>(ui()).display_ac_plane();
}

void travel_panels::big_button_click(const std::vector<int>& places) {
  const special_value& world = checked(ui().sp);
  const std::string region = world.now_select_zhouname_move_to.value_or("");
  const auto list = small_map_plane->child(0);
  // The rows of the last region go first, or each opening would add to them.
  for (const auto& row : list->children()) engine::destroy(row);
  const auto names = map_tool::get_map_name_dictionary();
  // One price for the whole list: someone staying in 中州 pays 5 for a place there and 15 for one in
  // 云州.
  const int cost = region == world.now_stay_zhouname ? 5 : 15;
  const auto screen = self<travel_panels>();
  for (int place : places) {
    // A place missing from the dictionary still gets its row, with a blank caption.
    const std::string name = names.value_or(place, "");
    const auto row = engine::instantiate(ui().ordinary_black_small_button, list.get());
    row->child(0)->get_component<engine::text>()->value = name;
    row->get_component<engine::button>()->on_click.add_listener(
        [screen, region, place, name, cost] { screen->ask_to_move(region, place, name, cost); });
  }
  const auto back = engine::instantiate(ui().ordinary_black_small_button, list.get());
  back->child(0)->get_component<engine::text>()->value = "返回";
  // Going back only swaps the two maps; nothing is paid and the selected region stays set.
  back->get_component<engine::button>()->on_click.add_listener([screen] {
    screen->small_map_plane->set_active(false);
    screen->big_map_plane->set_active(true);
  });
  small_map_plane->set_active(true);
  big_map_plane->set_active(false);
}

}  // namespace game
