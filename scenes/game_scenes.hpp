#pragma once

#include "engine/runtime.hpp"

namespace game {

// Registers the game's three scenes with the engine: 0 the start scene with the persistent manager,
// 1 the title scene, 2 the game scene. The program starts scene 0.
void register_game_scenes(engine::runtime& rt);

}  // namespace game
