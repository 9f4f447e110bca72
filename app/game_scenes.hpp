#pragma once

#include "engine/runtime.hpp"

// Registers the game's scenes with the engine; the program then starts scene 0.
void register_game_scenes(engine::runtime& rt);
