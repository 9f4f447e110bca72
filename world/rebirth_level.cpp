#include "world/rebirth_level.hpp"

#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"

namespace game {

std::vector<rebirth_level> rebirth_level::get_list() {
  return catalogue::records<rebirth_level>(catalogue::manager().rebirth_level_textasset);
}

}  // namespace game
