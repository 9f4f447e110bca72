#pragma once

#include "engine/routine.hpp"
#include "shell/main_manager.hpp"

namespace game {

// Continues the saved life: loads the game scene and installs the saved world into its screen.
// Start it on the kept manager `m`, so that it outlives the title scene.
engine::routine load_save(main_manager& m);

}  // namespace game
