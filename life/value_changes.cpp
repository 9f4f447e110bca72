/*
 * Turns one change record into its effect on the player, the saved data or the running world,
 * chosen by the word it carries. The words of power are looked up first in a fixed table and feed
 * an element; the other words are compared one after another.
 */
#include "life/value_changes.hpp"

#include <map>
#include <stdexcept>
#include <string_view>

#include "persistence/player_data.hpp"
#include "world/item.hpp"
#include "world/partner_tool.hpp"
#include "world/running_life.hpp"
#include "world/skill.hpp"
#include "world/special_value.hpp"

namespace game {

namespace {

// The element that each word of power goes into; physical is the main element.
const std::map<std::string_view, element, std::less<>>& power_words() {
  // Built once, on the first call. The keys are views of string literals, so they stay valid for
  // the whole run.
  static const std::map<std::string_view, element, std::less<>> words = {
      {"main", element::physical}, {"gold", element::gold}, {"wood", element::wood},
      {"water", element::water},   {"fire", element::fire}, {"ground", element::ground}};
  return words;
}

}  // namespace

void apply_value_change(const value_change& change, player& hero) {
  const std::string_view what = change.what;
  const int n = change.amount;
  if (const auto power = power_words().find(what); power != power_words().end()) {
    hero.element_add(n, power->second);
  } else if (what == "body_art") {
    hero.change_body_art(n);
  } else if (what == "money") {
    hero.change_money(n);
  } else if (what == "justice") {
    hero.change_justice(n);
  } else if (what == "intelligence") {
    hero.change_intelligence(n);
  } else if (what == "bounty") {
    hero.change_reward_money(n);
  } else if (what == "learn") {
    skill::add_skill(hero, n, 1);
  } else if (what == "gain") {
    // Here the amount is the item's id; how many are added comes from the count.
    item::add_item_to_bag(hero, n, change.kind, change.count);
  } else if (what == "achievement") {
    player_data::save_achievement(n);
  } else if (what == "recount_strength") {
    // The amount is ignored, and the returned strength is dropped.
    hero.get_strength();
  } else if (what == "partner_leaves") {
    partner_tool::remove_partner(n);
  } else if (what == "unlock_forging") {
    // Adds the same pair of id and kind that seed_new_world stores, without looking for a
    // duplicate.
    world_state().creat_item_pool.push_back({n, static_cast<int>(change.kind)});
  } else {
    throw std::invalid_argument("a value change of no known kind: " + change.what);
  }
}

}  // namespace game
