#include "world/catalogue.hpp"


namespace game::catalogue {

std::map<int, std::string> map_names(const std::string& text) { return parsed<std::map<int, std::string>>(text); }

}  // namespace game::catalogue
