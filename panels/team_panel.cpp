#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The sect panel: the entrance offer, or the member's view with the sect's activities.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& view) {
  auto panel = game_panel(view, "team_plane", false);
  ui.team_plane = panel;
  auto join = game_panel(*panel, "add_team_plane", false);
  ui.add_team_plane = join;
  ui.add_team_tips = game_label(*join, "add_team_tips", "");
  ui.add_team_button = game_button(*join, "add_team_button", "加入");
  auto member = game_panel(*panel, "team_main_plane", false);
  ui.team_main_plane = member;
  ui.team_info = game_label(*member, "team_info", "");
  ui.team_base_ac_transform = holder(*member, "team_base_ac_transform");
  ui.team_ac_transform = holder(*member, "team_ac_transform");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.team_button, screen, &game_base_ui::team_button_click);
}

}  // namespace

const panel_group team_panel{&build, nullptr, &bind};

// TODO(stub): the sect panel.
void game_base_ui::team_button_click() {}

}  // namespace game
