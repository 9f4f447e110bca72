#include "life/game_base_ui.hpp"

// The start of a new life, once the attribute points are confirmed.
namespace game {

// TODO(stub): placing the player, the opening events, the trait effects, the sects, the first
// steps and the non-player characters.
void game_base_ui::game_start() {}
void game_base_ui::special_name_check() {}
void game_base_ui::process_combo() {}

}  // namespace game
