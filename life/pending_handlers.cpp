#include "life/game_base_ui.hpp"

// The rules of the running life that wait for what they act on (the gu insects). Each keeps the
// screen playable: it does nothing, or only the part that shows.

namespace game {

// TODO(stub): the gu panel feeds the insects of the bag from its poisons; until it comes the
// insects go unfed.
void game_base_ui::check_guchong_eat_duwu() {}

}  // namespace game
