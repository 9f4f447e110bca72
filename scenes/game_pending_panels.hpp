#pragma once

#include "engine/game_object.hpp"

namespace game {

class game_base_ui;

// The four main panels (character, sect, action, life skills) inside the main view, hidden, with
// the controls that the game screen binds; their lists come with their own panels.
void build_main_panels(game_base_ui& ui, engine::game_object& view);

// The other panels of the game screen, hidden: the trait offer and special starts, attribute
// points, bag, alchemy, pickers, gu insects, battle, crafting, selling, ghosts and travel. Each
// holds the controls that the game screen binds, so that the screen works before they are built.
void build_pending_panels(game_base_ui& ui, engine::game_object& canvas);

}  // namespace game
