/*
 * Looks the controller up afresh on each call and throws when it is absent.
 */
#include "panels/screen_panel.hpp"

namespace game {

game_base_ui& screen_panel::ui() const {
  const auto screen = object().get_component<game_base_ui>();
  if (!screen) throw std::runtime_error(describe() + " is not on the game screen");
  return screen.get();
}

}  // namespace game
