#include "world/catalogue.hpp"

#include "engine/game_object.hpp"
#include "shell/main_manager.hpp"

namespace game::catalogue {

main_manager& manager() { return engine::find_object_of_type<main_manager>().get(); }

std::map<int, std::string> map_names(const std::string& text) { return parsed<std::map<int, std::string>>(text); }

}  // namespace game::catalogue
