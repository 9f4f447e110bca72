#include "panels/panel_group.hpp"

namespace game {

const std::vector<panel_group>& main_screen_panels() {
  static const std::vector<panel_group> all = {
      travel_panels,  character_panel, team_panel,   action_panel, life_skill_panel,
      new_life_panels, bag_panel,     alchemy_panel, item_picker_panel, gu_panels,
      crafting_panels, selling_panels, battle_panel, ghost_panels,
  };
  return all;
}

}  // namespace game
