/*
 * Adds one click listener for each enabled setting to the button it finds at or below its object.
 */
#include "shell/ordinary_button.hpp"

#include "engine/app.hpp"
#include "engine/ui/button.hpp"
#include "shell/scene_change.hpp"

namespace game {

void ordinary_button::start() {
  auto& clicks = object().get_component_in_children<engine::button>().get().on_click;
  const auto me = self<ordinary_button>();
  // The flags are read once, here; the scene's name and number are read at each press.
  if (use_goto_scene) clicks.add_listener([me] { load_scene_of(me->use_room_name, me->room_name, me->room_id); });
  if (use_close_open_object) {
    clicks.add_listener([me] { me->close_target_object->set_active(!me->close_target_object->active_self()); });
  }
  if (quit_game) clicks.add_listener([] { engine::app::quit(); });
}

}  // namespace game
