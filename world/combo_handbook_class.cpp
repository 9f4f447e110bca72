#include "world/combo_handbook_class.hpp"

#include "world/catalogue.hpp"

namespace game {

std::vector<combo_handbook_class> combo_handbook_class::process_combo_handbook_class_data(std::string_view text) {
  return catalogue::records<combo_handbook_class>(text);
}

}  // namespace game
