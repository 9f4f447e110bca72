#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// The action panel: the fixed activities, the extra ones, and those of the place where the
// player stands. It is rebuilt whenever it opens, after an event panel closed while it was
// shown, and when a rule moved the player.
class action_panel : public screen_panel {
public:
  engine::ref<engine::game_object> default_ac_transform;
  engine::ref<engine::game_object> place_ac_transform;
  // Built with the main screen's commands.
  engine::ref<engine::button> ac_display_button;
  engine::ref<engine::game_object> ac_plane;

  void build_in_view(engine::game_object& view) override;
  void awake() override;
  void start() override;

  // Pays an activity of the action panel: special_id 0 opens event_id, 1 the forging panel, 2
  // the divine-item panel.
  void ac_button(int point, int event_id, int special_id);
  // Shows or hides the action panel, rebuilt for the current place when it opens.
  void display_ac_plane();
};

}  // namespace game
