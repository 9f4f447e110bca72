/*
 * Connects two optional buttons to their actions once, at start; the scene to load is read at the
 * press, not at start.
 */
#include "shell/main_menu.hpp"

#include "engine/app.hpp"
#include "shell/scene_change.hpp"

namespace game {

void main_menu::start() {
  const auto me = self<main_menu>();
  if (start_button) start_button->on_click.add_listener([me] { me->start_button_onclick(); });
  if (end_button) end_button->on_click.add_listener([] { engine::app::quit(); });
}

void main_menu::start_button_onclick() {
  load_scene_of(use_roomname, start_button_room_name, start_button_room_id);
}

}  // namespace game
