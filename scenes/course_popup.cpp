/*
 * Builds the tutorial popup: a course_plane sits on a paper panel and is handed the labels and
 * button made there, with both texts left empty.
 */
#include "scenes/course_popup.hpp"

#include "engine/ui/input_blocker.hpp"
#include "shell/scene_parts.hpp"
#include "shell/course_plane.hpp"

namespace game {

engine::ref<engine::game_object> course_popup(engine::game_object& parent) {
  auto panel = add_panel(parent, "course_plane", palette::paper, engine::layout::anchor::middle_center);
  // The panel must already carry a layout from add_panel, because the result is used unchecked.
  panel->get_component<engine::layout>()->width = 340;
  // Until it is read and closed, the tutorial takes every tap.
  panel->add_component<engine::input_blocker>();
  auto plane = panel->add_component<course_plane>();
  plane->title = add_label(*panel, "title", "", 18);
  plane->info = add_label(*panel, "info", "", 15, engine::text_alignment::upper_left);
  plane->close_button = add_button(*panel, "close_button", "知道了");
  return panel;
}

}  // namespace game
