/*
 * Turns a handbook asset into entries through the catalogue, where repeated calls share one parse.
 */
#include "world/combo_handbook_class.hpp"

#include "world/catalogue.hpp"

namespace game {

catalogue::fresh_list<combo_handbook_class> combo_handbook_class::process_combo_handbook_class_data(const asset_text& text) {
  return catalogue::records<combo_handbook_class>(text);
}

}  // namespace game
