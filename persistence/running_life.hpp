#pragma once

namespace game {

// What the meta record needs to know of the life running on the game screen: whether it is under
// the special name, whose lives record no achievements or endings.
// TODO(stub): stands in for game_base_ui::instance->sp.is_special_name until the game screen's
// controller and the world state exist; begin and end go away with it.
class running_life {
public:
  // Whether the running life is under the special name. Throws std::logic_error when no life runs.
  static bool is_special_name();
  // A life starts on the game screen.
  static void begin(bool is_special_name);
  // The life has left the game screen.
  static void end();
};

}  // namespace game
