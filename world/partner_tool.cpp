#include "world/partner_tool.hpp"

#include <algorithm>

#include "world/checked.hpp"
#include "world/ids.hpp"
#include "world/npc.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {

bool partner_tool::check_contains_partner(int id) {
  const auto& partners = live_game().partner_list();
  return std::any_of(partners.begin(), partners.end(), [id](const auto& partner) { return checked(partner).id == id; });
}

void partner_tool::remove_partner(int id) {
  running_life& life = live_game();
  auto& partners = life.partner_list();
  const auto found =
      std::find_if(partners.begin(), partners.end(), [id](const auto& partner) { return checked(partner).id == id; });
  if (found != partners.end()) partners.erase(found);
  if (id == ids::partner::jingyao) {
    event_acdata::remove(life.world_state().area_maps.at(ids::place::partner_two_trace), "前面似乎有人影", 0);
  }
  life.close_character_panels();
}

}  // namespace game
