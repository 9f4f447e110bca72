/*
 * Adds the partner first, then saves the achievement, on each call and whatever the id.
 */
#include "life/companions.hpp"

#include "persistence/player_data.hpp"
#include "world/ids/achievement.hpp"
#include "world/partner_tool.hpp"

namespace game {

void welcome_partner(int id) {
  partner_tool::add_partner(id);
  player_data::save_achievement(ids::achievement::jieban_tongxing);
}

}  // namespace game
