#pragma once

#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// Adds every panel of the main screen to the game canvas, in the order their objects are built:
// later ones draw on top. Each panel is defined in its own header and source of this folder.
std::vector<engine::ref<screen_panel>> add_screen_panels(engine::game_object& canvas);

}  // namespace game
