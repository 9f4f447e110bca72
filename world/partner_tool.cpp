#include "world/partner_tool.hpp"

#include <algorithm>

#include "world/checked.hpp"
#include "world/npc.hpp"
#include "world/running_life.hpp"

namespace game {

bool partner_tool::check_contains_partner(int id) {
  const auto& partners = live_game().partner_list();
  return std::any_of(partners.begin(), partners.end(), [id](const auto& partner) { return checked(partner).id == id; });
}

}  // namespace game
