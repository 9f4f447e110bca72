#include "panels/team_panel.hpp"

#include "shell/game_controls.hpp"

namespace game {

void team_panel::build_in_view(engine::game_object& view) {
  auto panel = game_panel(view, "team_plane", false);
  team_plane = panel;
  auto join = game_panel(*panel, "add_team_plane", false);
  add_team_plane = join;
  add_team_tips = game_label(*join, "add_team_tips", "");
  add_team_button = game_button(*join, "add_team_button", "加入");
  auto member = game_panel(*panel, "team_main_plane", false);
  team_main_plane = member;
  team_info = game_label(*member, "team_info", "");
  team_base_ac_transform = holder(*member, "team_base_ac_transform");
  team_ac_transform = holder(*member, "team_ac_transform");
}

void team_panel::start() { bind_click(team_button, self<team_panel>(), &team_panel::team_button_click); }

// TODO(stub): the sect panel.
void team_panel::team_button_click() {}

}  // namespace game
