#include "world/achievement_handbook_class.hpp"

#include "world/catalogue.hpp"

namespace game {

std::vector<achievement_handbook_class> achievement_handbook_class::process_achievement_handbook_class_data(
    std::string_view text) {
  return catalogue::records<achievement_handbook_class>(text);
}

}  // namespace game
