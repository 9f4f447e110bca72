#include "life/game_base_ui.hpp"

// The rules of the running life that wait for what they act on (the worn
// equipment). Each keeps the screen playable: it does nothing, or only the part that shows.

namespace game {

// TODO(stub): undoing what equipment 3 to 16 gave while worn (taught skills, resistances); for now
// the slot is only emptied.
void game_base_ui::remove_zhuangbei(player& target) { target.zhuangbei = -1; }

}  // namespace game
