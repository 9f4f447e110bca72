#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// The sect panel: the entrance offer, or the member's view with the sect's activities.
class team_panel : public screen_panel {
public:
  // Built with the main screen's commands.
  engine::ref<engine::button> team_button;
  engine::ref<engine::game_object> team_plane;
  engine::ref<engine::game_object> add_team_plane;
  engine::ref<engine::button> add_team_button;
  engine::ref<engine::text> add_team_tips;
  engine::ref<engine::game_object> team_main_plane;
  engine::ref<engine::game_object> team_base_ac_transform;
  engine::ref<engine::game_object> team_ac_transform;
  engine::ref<engine::text> team_info;

  void build_in_view(engine::game_object& view) override;
  void start() override;

  void team_button_click();
};

}  // namespace game
