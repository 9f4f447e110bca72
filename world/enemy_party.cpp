/*
 * Looks up the enemies of a fight or special case by scanning the parsed rows in asset order; the
 * first match wins, and the caller gets a copy.
 */
#include "world/enemy_party.hpp"

#include "engine/random.hpp"
#include "world/catalogue.hpp"
#include "world/content_pack.hpp"

namespace game {

namespace {

// The parsed rows, kept with their asset; the lookups hand out copies.
std::shared_ptr<const std::vector<enemy_party>> all_parties() {
  return catalogue::kept<std::vector<enemy_party>>(content::texts().enemy_party_textasset);
}

}  // namespace

// A fixed number uses up no random draw, which matters to the replayed order; low 3 with high 6
// gives 3, 4 or 5.
int drawn_value::draw() const { return high ? engine::random::range(low, *high) : low; }

std::optional<enemy_party> enemy_party::get_party_of_fight(int fight) {
  for (const enemy_party& row : *all_parties()) {
    for (const int id : row.fights) {
      if (id == fight) return row;
    }
  }
  return std::nullopt;
}

std::optional<enemy_party> enemy_party::get_special_party(std::string_view special, int variant) {
  for (const enemy_party& row : *all_parties()) {
    if (row.special == special && row.variant == variant) return row;
  }
  return std::nullopt;
}

}  // namespace game
