#include "world/course.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "life/game_base_ui.hpp"
#include "shell/course_plane.hpp"
#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"
#include "world/course_data_store.hpp"
#include "world/live_game.hpp"

namespace game {

std::vector<course> course::get_course_list() {
  return catalogue::records<course>(catalogue::manager().course_textasset);
}

void course::display_course(int id) {
  std::vector<int> shown = course_data_store::load();
  if (std::find(shown.begin(), shown.end(), id) != shown.end()) return;
  const course tutorial = get_course_list().at(static_cast<std::size_t>(id));
  game_base_ui& ui = live_screen();
  const auto popup = engine::instantiate(ui.course_gameobject, ui.object());
  const auto plane = popup->get_component<course_plane>();
  plane->title->value = "教程:" + tutorial.name;
  plane->info->value = tutorial.info;
  shown.push_back(id);
  course_data_store::save(std::move(shown));
}

}  // namespace game
