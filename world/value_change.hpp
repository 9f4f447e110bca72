#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/item_type.hpp"
#include "world/json/record_layout.hpp"

namespace game {

// One plain change of the player's values, as the story events and the fight outcomes write it:
// what changes, by a word of `value_change_words`, and by how much.
struct value_change {
  std::string what;
  int amount = 0;
  // For "gain" and "unlock_forging": the item's kind; amount is then its id. For "gain", count
  // is the pieces.
  item_type kind = item_type::gongfa;
  int count = 1;
};
LIFESIM_RECORD(value_change, LIFESIM_FIELD(what), LIFESIM_FIELD(amount), LIFESIM_FIELD(kind), LIFESIM_FIELD(count))

// The words a value change knows: power into the main element or into one element, body art,
// money, justice, intelligence, bounty, a skill learnt (amount: its id), an item gained, an
// achievement (amount: its id), the strength counted again, a partner who leaves (amount: the
// partner's id), and an item that the smithy learns to forge.
inline constexpr std::array<std::string_view, 17> value_change_words = {
    "main",   "gold",   "wood",         "water",  "fire",        "ground",           "body_art",
    "money",  "justice", "intelligence", "bounty", "learn",       "gain",             "achievement",
    "recount_strength", "partner_leaves", "unlock_forging"};

// Whether a word is one of value_change_words.
bool is_value_change_word(std::string_view word);

}  // namespace game
