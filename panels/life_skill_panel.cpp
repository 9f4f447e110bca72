#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The life-skill panel: the list of life skills and the detail of the one selected.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& view) {
  auto panel = game_panel(view, "life_plane", false);
  ui.life_plane = panel;
  ui.life_skill_transform = holder(*panel, "life_skill_transform");
  auto detail = game_panel(*panel, "life_skill_plane", false);
  ui.life_skill_plane = detail;
  ui.life_skill_plane_text = game_label(*detail, "life_skill_plane_text", "");
  ui.life_skill_plane_button = game_button(*detail, "life_skill_plane_button", "使用");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.life_button, screen, &game_base_ui::life_button_click);
  bind_click(ui.life_skill_plane_button, screen, &game_base_ui::use_life_skill);
}

}  // namespace

const panel_group life_skill_panel{&build, nullptr, &bind};

// TODO(stub): the life-skill list and the use of a life skill.
void game_base_ui::life_button_click() {}
void game_base_ui::use_life_skill() {}

}  // namespace game
