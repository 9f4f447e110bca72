#include "world/extra_activaty.hpp"

#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"

namespace game {

std::vector<extra_activaty> extra_activaty::get_extra_activaty_list() {
  return catalogue::records<extra_activaty>(catalogue::manager().all_extra_activaty_textasset);
}

}  // namespace game
