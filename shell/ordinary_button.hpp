#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

// Gives the button on its object (or the first one below it) what the scene data asks of it: a
// scene change, showing or hiding an object, quitting the game, or several of these at one press.
// The back and close controls of many panels are such buttons.
class ordinary_button : public engine::component {
public:
  bool use_goto_scene = false;
  bool use_room_name = false;
  std::string room_name;
  int room_id = 0;
  bool quit_game = false;
  bool use_close_open_object = false;
  engine::ref<engine::game_object> close_target_object;

  void start() override;
};

}  // namespace game
