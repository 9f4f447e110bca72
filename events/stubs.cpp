#include "events/stubs.hpp"

#include "life/game_base_ui.hpp"

namespace game {

void use_creat_item(game_base_ui& screen) { screen.all_creat_item_plane->set_active(true); }

}  // namespace game
