#include "scenes/game_scene.hpp"

#include "engine/game_object.hpp"
#include "life/game_base_ui.hpp"
#include "scenes/course_popup.hpp"

namespace game {

// TODO(stub): the game screen's panels come with the game screen; for now the controller alone.
void build_game_scene() {
  auto canvas = engine::game_object::create("game_canvas");
  auto ui = canvas->add_component<game_base_ui>();
  ui->course_gameobject = course_popup;
}

}  // namespace game
