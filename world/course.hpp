#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/fresh_list.hpp"

namespace game {

// A tutorial: a title and the text that explains one part of the game.
struct course {
  int id = 0;
  std::string name;
  std::string info;

  // Shows tutorial id in a popup on the game screen, unless this installation has seen it.
  static void display_course(int id);
  // A fresh list of all tutorials; the id is the list index.
  static catalogue::fresh_list<course> get_course_list();
};
LIFESIM_RECORD(course, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(info))

}  // namespace game
