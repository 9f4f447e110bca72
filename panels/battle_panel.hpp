#pragma once

#include "engine/game_object.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// The battle panel of the game screen and the ground drawn behind it. It only builds them: the
// controller keeps `fight_plane` and `fight_background_plane`, since the prepared fight is
// started and ended below the panels.
class battle_panel : public screen_panel {
public:
  void build_on_canvas(engine::game_object& canvas) override;
};

}  // namespace game
