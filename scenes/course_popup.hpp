#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

// The template of the tutorial popup (the game screen's `course_gameobject`): a panel with its
// title and text labels and its close control, carrying a course_plane that knows them.
engine::ref<engine::game_object> course_popup(engine::game_object& parent);

}  // namespace game
