#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

// Builds the battle panel under a parent, hidden, with its fight script wired to every label,
// bar, toggle, strip and prompt of the panel; returns the panel.
engine::ref<engine::game_object> make_fight_plane(engine::game_object& parent);

}  // namespace game
