#pragma once

#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// Travel: the region map of the main screen, the place list of a region and the confirmation of
// a journey. The map shows at every time step unless the player has ascended.
class travel_panels : public screen_panel {
public:
  std::vector<engine::ref<engine::button>> big_map_buttons;
  engine::ref<engine::game_object> big_map_plane;
  engine::ref<engine::game_object> small_map_plane;
  engine::ref<engine::game_object> move_place_ask_plane;
  engine::ref<engine::text> move_place_ask_text;
  engine::ref<engine::button> sure_move_button;

  void build_in_view(engine::game_object& view) override;
  void build_on_canvas(engine::game_object& canvas) override;
  void awake() override;
  void start() override;

  // Lists the places of the region now in sp->now_select_zhouname_move_to.
  void big_button_click(const std::vector<int>& places);

  // Confirms a journey: pays its cost, moves, closes the confirmation and the place list, and
  // shows or hides the action panel for the new place.
  void move_to_place(const std::string& region, int place, int cost);

private:
  // A journey: the region and the cost are those of the press, whatever region is chosen after.
  void ask_to_move(const std::string& region, int place, const std::string& place_name, int cost);
};

}  // namespace game
