#include "world/catalogue.hpp"


namespace game::catalogue {

std::map<int, std::string> map_names(std::string_view text) { return parsed<std::map<int, std::string>>(text); }

}  // namespace game::catalogue
