#pragma once

namespace game {

class game_base_ui;
struct player;
struct special_value;

// The running life as the rules reach it: through the game screen's controller. Each throws when
// no game screen is live.
game_base_ui& live_screen();
// The main player, the game screen's p.
player& main_player();
// The world state, the game screen's sp.
special_value& world_state();

}  // namespace game
