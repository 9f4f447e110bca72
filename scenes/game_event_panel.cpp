/*
 * Builds the event panel and hands its event_system the label, the answer holder and the close
 * button it works with. The panel starts shown, and its answer holder starts empty.
 */
#include "scenes/game_event_panel.hpp"

#include "engine/ui/image.hpp"
#include "life/event_system.hpp"
#include "shell/game_controls.hpp"

namespace game {

engine::ref<engine::game_object> event_system_perfab(engine::game_object& parent) {
  auto panel = game_panel(parent, "event_system", true);
  place_in_overlay(*panel, engine::layout::anchor::middle_center, 340);
  auto shown = panel->add_component<event_system>();
  shown->event_info = game_label(*panel, "event_info", "", 15);
  auto answers = panel->add_child("answers");
  answers->add_component<engine::layout>()->spacing = 4;
  shown->button_partant = answers;
  shown->close_button = game_button(*panel, "close_button", "关闭");
  // Stores the function, not a button: each call with a parent makes another answer button.
  shown->select_button = event_answer_button;
  return panel;
}

engine::ref<engine::game_object> event_answer_button(engine::game_object& parent) {
  // game_button returns the button component; object_ref goes back to the node that carries it.
  return game_button(parent, "select_button", "")->object_ref();
}

}  // namespace game
