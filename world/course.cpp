#include "world/course.hpp"

#include "world/catalogue.hpp"
#include "world/content_pack.hpp"
#include "world/running_life.hpp"

namespace game {

catalogue::fresh_list<course> course::get_course_list() {
  return catalogue::records<course>(content::texts().course_textasset);
}

// The popup and the record of what this installation has seen belong to the game screen.
void course::display_course(int id) { live_game().show_course(id); }

}  // namespace game
