/*
 * Hands out the pack's fight outcome rows as copies the caller may change.
 */
#include "world/fight_outcome.hpp"

#include "world/catalogue.hpp"
#include "world/content_pack.hpp"

namespace game {

catalogue::fresh_list<fight_outcome> fight_outcome::get_list() {
  return catalogue::records<fight_outcome>(content::texts().fight_outcome_textasset);
}

}  // namespace game
