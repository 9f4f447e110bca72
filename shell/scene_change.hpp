#pragma once

#include <string>

namespace game {

// Loads the scene that a control's settings name: by name when `by_name`, else by number.
void load_scene_of(bool by_name, const std::string& name, int number);

}  // namespace game
