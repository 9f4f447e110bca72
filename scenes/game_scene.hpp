#pragma once

namespace game {

// Builds scene 2, the game scene, under the scene now loading: the game screen's controller with
// its panels and templates.
void build_game_scene();

}  // namespace game
