/*
 * Hands the given asset text to the shared catalogue parser, which returns the handbook records.
 */
#include "world/achievement_handbook_class.hpp"

#include "world/catalogue.hpp"

namespace game {

catalogue::fresh_list<achievement_handbook_class> achievement_handbook_class::process_achievement_handbook_class_data(
    const asset_text& text) {
  return catalogue::records<achievement_handbook_class>(text);
}

}  // namespace game
