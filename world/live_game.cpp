/*
 * Fetches the game screen anew on every call, so no reference is kept between calls here.
 */
#include "world/live_game.hpp"

#include "life/game_base_ui.hpp"
#include "world/checked.hpp"

namespace game {

game_base_ui& live_screen() { return game_base_ui::instance.get(); }

player& main_player() { return checked(live_screen().p); }

special_value& world_state() { return checked(live_screen().sp); }

}  // namespace game
