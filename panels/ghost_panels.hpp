#pragma once

#include <memory>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "panels/screen_panel.hpp"
#include "world/player.hpp"

namespace game {

struct character_handle;

// The tamed ghosts of the player's 万鬼宗 realm, and renaming one of them.
class ghost_panels : public screen_panel {
public:
  engine::ref<engine::game_object> yuguiplane;
  engine::object_template yugui_perfab;
  engine::ref<engine::game_object> yugui_transform;
  engine::ref<engine::game_object> change_name_plane;
  engine::ref<engine::input_field> change_name_input;
  engine::ref<engine::button> sure_change_name;
  // The ways out of the ghost list and of the rename box.
  engine::ref<engine::button> close_yugui_button;
  engine::ref<engine::button> cancel_change_name;

  void build_on_canvas(engine::game_object& canvas) override;

  // Builds and shows the list of the tamed ghosts.
  void display_yugui_plane();

private:
  // The row's ghost while it is still one of the player's; null, with a notice and the list
  // rebuilt, once it is gone.
  std::shared_ptr<player> ghost_of(const character_handle& ghost);
};

}  // namespace game
