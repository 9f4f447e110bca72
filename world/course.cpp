#include "world/course.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "shell/course_plane.hpp"
#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"
#include "world/live_game.hpp"

namespace game {

std::vector<course> course::get_course_list() {
  return catalogue::records<course>(catalogue::manager().course_textasset);
}

void course::display_course(int id) {
  // The record is read anew at every call: other screens may have saved it meanwhile.
  player_data record = player_data::load();
  const std::vector<int>& shown = record.course_data;
  if (std::find(shown.begin(), shown.end(), id) != shown.end()) return;
  const course tutorial = get_course_list().at(static_cast<std::size_t>(id));
  game_base_ui& ui = live_screen();
  const auto popup = engine::instantiate(ui.course_gameobject, ui.object());
  const auto plane = popup->get_component<course_plane>();
  plane->title->value = "教程:" + tutorial.name;
  plane->info->value = tutorial.info;
  record.course_data.push_back(id);
  player_data::save(record);
}

}  // namespace game
