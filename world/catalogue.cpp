/*
 * Builds name maps from a parse that repeated calls share.
 */
#include "world/catalogue.hpp"

namespace game::catalogue {

name_map map_names(const asset_text& text) { return name_map(kept<std::map<int, std::string>>(text)); }

}  // namespace game::catalogue
