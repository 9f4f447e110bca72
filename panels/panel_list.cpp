#include "panels/panel_group.hpp"

#include "life/game_base_ui.hpp"

namespace game {

void bind_click(const engine::ref<engine::button>& control, const engine::ref<game_base_ui>& screen,
                void (game_base_ui::*handler)()) {
  control->on_click.add_listener([screen, handler] { (screen.get().*handler)(); });
}

const std::vector<panel_group>& main_screen_panels() {
  static const std::vector<panel_group> all = {
      travel_panels,  character_panel, team_panel,   action_panel, life_skill_panel,
      new_life_panels, bag_panel,     alchemy_panel, item_picker_panel, gu_panels,
      crafting_panels, selling_panels, battle_panel, ghost_panels,
  };
  return all;
}

}  // namespace game
