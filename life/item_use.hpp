#pragma once

#include <array>
#include <optional>
#include <vector>

namespace game {

struct item;
struct player;

// The figures that item use reads: the realm scale and the rows of the books and the worn pieces.
// The effects themselves are the game screen's (game_base_ui::use_item, item_use.cpp).
namespace item_use {

// How strongly an item works on its user: 1 at equal ranks, a fifth more or less for each rank
// of the item above or below the user's best realm; computed in single precision, with the six
// whole amounts that the effects take from it.
struct realm_scale {
  float l = 1.0f;
  int l2 = 2;
  int l4 = 4;
  int l5 = 5;
  int l25 = 25;
  int l30 = 30;
  int l100 = 100;

  static realm_scale of(const item& i, const player& user);
  // The whole amount of l times value, truncated towards zero.
  int times(int value) const;
};

// The skill that a technique book of the catalogue teaches at level 1; none for the books that
// teach no skill (10, 11 and 31 to 999). Books from 1000 teach the skill of their own id.
std::optional<int> book_skill(int book_id);

// The lasting bonus of a worn piece: skills learnt at level 1, and the five element resistances
// (gold, wood, water, fire, ground), 0.1 being ten percent.
struct equipment_bonus {
  int id = -1;
  std::vector<int> skills;
  std::array<float, 5> resistances{};
};

// The bonus of equipment id; null for a piece that gives none.
const equipment_bonus* bonus_of(int equipment_id);

}  // namespace item_use

}  // namespace game
