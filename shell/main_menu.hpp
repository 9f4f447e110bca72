#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"

namespace game {

// Turns a start control into a scene change and an end control into quitting the game; the
// scene data says which scene and sets either control or neither.
class main_menu : public engine::component {
public:
  // The start control loads a scene by name rather than by number.
  bool use_roomname = false;
  engine::ref<engine::button> start_button;
  int start_button_room_id = 0;
  std::string start_button_room_name;
  engine::ref<engine::button> end_button;

  void start() override;
  // The start control's press: loads the scene it names.
  void start_button_onclick();
};

}  // namespace game
