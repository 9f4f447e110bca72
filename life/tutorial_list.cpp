/*
 * Builds one button per tutorial and lets a press open a popup with that tutorial's title and
 * text. The rows are rebuilt on each call, and a row's position in the parsed list serves later as
 * its key.
 */
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "life/game_base_ui.hpp"
#include "shell/course_plane.hpp"
#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"
#include "world/course.hpp"

namespace game {

void game_base_ui::course_button_click() {
  const auto rows = course_lister_plane->child(0)->child(0)->child(0);
  // The old rows go first, or a second opening would add the whole list again.
  for (const auto& row : rows->children()) engine::destroy(row);
  const std::vector<course> list = catalogue::records<course>(m->course_textasset);
  for (std::size_t index = 0; index < list.size(); ++index) {
    const auto row = engine::instantiate(ordinary_black_small_button, rows.get());
    row->get_component_in_children<engine::text>(true)->value = list.at(index).name;
    const std::string name = list.at(index).name;
    // The listener outlives this loop, so it holds its own copies of the index and name.
    row->get_component<engine::button>()->on_click.add_listener([this, index, name] {
      // The text is read anew at the press; unlike a first showing, the list records nothing.
      const std::vector<course> fresh = catalogue::records<course>(m->course_textasset);
      const auto popup = engine::instantiate(course_gameobject, object());
      const auto plane = popup->get_component<course_plane>();
      plane->title->value = "教程:" + name;
      plane->info->value = fresh.at(index).info;
    });
  }
  course_lister_plane->set_active(true);
}

}  // namespace game
