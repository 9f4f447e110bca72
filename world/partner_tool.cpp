#include "world/partner_tool.hpp"

#include <algorithm>

#include "life/game_base_ui.hpp"
#include "world/checked.hpp"

namespace game {

bool partner_tool::check_contains_partner(int id) {
  const auto& partners = game_base_ui::instance->partners;
  return std::any_of(partners.begin(), partners.end(), [id](const auto& partner) { return checked(partner).id == id; });
}

}  // namespace game
