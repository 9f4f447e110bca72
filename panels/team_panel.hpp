#pragma once

#include <functional>
#include <string>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/team_type.hpp"

namespace game {

// The sect panel: the entrance offer, or the member's view with the sect's activities, its fixed
// actions and the member's standing.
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
  engine::ref<engine::button> close_team_button;

  void build_in_view(engine::game_object& view) override;
  void start() override;

  // Shows or hides the panel; it is rebuilt whenever it opens.
  void team_button_click();

  // The sect offered at a place to one without a sect.
  static team_type offered_team(int place);

private:
  void build_join_offer();
  void build_member_view();
  std::string summary() const;
  // A button in `where` that pays `cost` and opens `event`, then reopens the action panel; with
  // a place rule it first asks for the sect's base (anywhere for the bureau).
  void add_action(engine::game_object& where, const std::string& caption, int cost, int event, bool needs_base);
};

}  // namespace game
