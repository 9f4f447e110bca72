#include "world/buff.hpp"

#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"

namespace game {

std::vector<std::shared_ptr<buff>> buff::get_buff_list() {
  return catalogue::shared_records<buff>(catalogue::manager().buff_textasset);
}

}  // namespace game
