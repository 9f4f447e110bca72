#include "scenes/course_popup.hpp"

#include "engine/ui/text.hpp"
#include "shell/course_plane.hpp"

namespace game {

// TODO(stub): the close control and the popup's final look come with the tutorial popup script.
engine::ref<engine::game_object> course_popup(engine::game_object& parent) {
  auto panel = parent.add_child("course_plane");
  auto title = panel->add_child("title")->add_component<engine::text>();
  title->font_size = 18;
  title->alignment = engine::text_alignment::middle_center;
  auto info = panel->add_child("info")->add_component<engine::text>();
  auto plane = panel->add_component<course_plane>();
  plane->title = title;
  plane->info = info;
  return panel;
}

}  // namespace game
