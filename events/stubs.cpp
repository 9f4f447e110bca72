/*
 * Activates one plane of the crafting panels that belong to the given screen.
 */
#include "events/stubs.hpp"

#include "life/game_base_ui.hpp"
#include "panels/crafting_panels.hpp"
#include "panels/screen_panel.hpp"

namespace game {

void use_creat_item(game_base_ui& screen) { panel_of<crafting_panels>(screen).all_creat_item_plane->set_active(true); }

}  // namespace game
