#include "panels/life_skill_panel.hpp"

#include "shell/game_controls.hpp"

namespace game {

void life_skill_panel::build_in_view(engine::game_object& view) {
  auto panel = game_panel(view, "life_plane", false);
  life_plane = panel;
  life_skill_transform = holder(*panel, "life_skill_transform");
  auto detail = game_panel(*panel, "life_skill_plane", false);
  life_skill_plane = detail;
  life_skill_plane_text = game_label(*detail, "life_skill_plane_text", "");
  life_skill_plane_button = game_button(*detail, "life_skill_plane_button", "使用");
}

void life_skill_panel::start() {
  const auto panel = self<life_skill_panel>();
  bind_click(life_button, panel, &life_skill_panel::life_button_click);
  bind_click(life_skill_plane_button, panel, &life_skill_panel::use_life_skill);
}

// TODO(stub): the life-skill list and the use of a life skill.
void life_skill_panel::life_button_click() {}
void life_skill_panel::use_life_skill() {}

}  // namespace game
