#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// The tamed ghosts, and renaming one of them.
class ghost_panels : public screen_panel {
public:
  engine::ref<engine::game_object> yuguiplane;
  engine::object_template yugui_perfab;
  engine::ref<engine::game_object> yugui_transform;
  engine::ref<engine::game_object> change_name_plane;
  engine::ref<engine::input_field> change_name_input;
  engine::ref<engine::button> sure_change_name;

  void build_on_canvas(engine::game_object& canvas) override;
};

}  // namespace game
