/*
 * Registers the story events whose effect is a fixed list of value changes. Small helpers each
 * build one step from a number, the table groups steps into rows shared by one or more event ids,
 * and the registration gives each of those ids a handler that runs its row in order through
 * apply_value_change. The handlers refer back into the table instead of copying it, so the table
 * has to outlive them. Events 57 and 68 get handlers of their own, because what they do depends on
 * the player's state.
 */
#include <vector>

#include "events/event_effect_families.hpp"
#include "events/plain_deltas.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/value_changes.hpp"
#include "world/checked.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/deskill.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"

// The story events whose whole effect is a plain change of the player's values, as one table
// (events/plain_deltas.hpp), and two whose change is not plain.

namespace game {

namespace {

using step = value_change;

// An ordinary helper inside an unnamed namespace, so it does not clash with the program's entry
// point.
step main(int n) { return {"main", n}; }
step gold(int n) { return {"gold", n}; }
step wood(int n) { return {"wood", n}; }
step water(int n) { return {"water", n}; }
step fire(int n) { return {"fire", n}; }
step ground(int n) { return {"ground", n}; }
step body_art(int n) { return {"body_art", n}; }
step money(int n) { return {"money", n}; }
step justice(int n) { return {"justice", n}; }
step intelligence(int n) { return {"intelligence", n}; }
step bounty(int n) { return {"bounty", n}; }
// The number here is a skill id, not an amount, although it sits in the same slot as the amounts
// above.
step learn(int skill_id) { return {"learn", skill_id}; }
// The item's id takes the slot where other steps hold their amount; kind and count follow it, so
// the order of the braces matters.
step gain(item_type kind, int id, int count) { return {"gain", id, kind, count}; }
step achievement(int id) { return {"achievement", id}; }
step recount_strength() { return {"recount_strength"}; }

}  // namespace

const std::vector<plain_delta>& plain_deltas() {
  // Built once, on the first call, and kept until the program ends, which the handlers' references
  // rely on. Each row is the list of event ids, then the steps: {37, 99} with intelligence(5)
  // gives both events the same +5. Steps run from left to right, so recount_strength() stands
  // after the fire(20) it has to take into account.
  static const std::vector<plain_delta> table = {
      {{2}, {bounty(20)}},
      {{9}, {main(28), bounty(10)}},
      {{13}, {water(2), learn(64)}},
      {{14}, {wood(2), learn(65)}},
      {{15}, {gold(2), learn(67)}},
      {{16}, {fire(2), learn(63)}},
      {{17}, {ground(2), learn(66)}},
      {{32}, {justice(10)}},
      {{33}, {money(500)}},
      {{34}, {body_art(2)}},
      {{37, 99}, {intelligence(5)}},
      {{38}, {justice(-5), learn(78)}},
      {{42, 50, 58, 288, 356, 419}, {intelligence(2)}},
      {{52}, {bounty(2), justice(-2)}},
      {{53}, {wood(10)}},
      {{71, 305}, {body_art(1)}},
      {{83}, {water(25), money(-20)}},
      {{85}, {money(-20), bounty(-5), justice(5)}},
      {{86}, {money(-20), bounty(3), justice(-10), body_art(9), main(5)}},
      {{87}, {intelligence(-1)}},
      {{89}, {main(-1), justice(4)}},
      {{90}, {justice(-1)}},
      {{94}, {main(3), justice(3)}},
      {{97}, {gain(item_type::gongfa, 1, 1)}},
      {{101}, {body_art(2), justice(3)}},
      {{111}, {gain(item_type::lingbao, 28, 1)}},
      {{112}, {money(100)}},
      {{115}, {gold(7), wood(7), water(7), fire(7), ground(7), learn(63), learn(64), learn(65), learn(66), learn(67)}},
      {{116}, {fire(6)}},
      {{117}, {water(6)}},
      {{118}, {wood(6)}},
      {{119}, {ground(6)}},
      {{120}, {gold(6)}},
      {{122}, {body_art(10), intelligence(10)}},
      {{124}, {gold(10)}},
      {{126}, {money(200)}},
      {{130}, {body_art(15)}},
      {{132, 322, 518}, {body_art(-1)}},
      {{133}, {money(-5), intelligence(2)}},
      {{134}, {bounty(1)}},
      {{136, 271, 287}, {money(10)}},
      {{137, 310}, {money(5)}},
      {{144}, {money(-10)}},
      {{149}, {achievement(ids::achievement::by_events.at(0))}},
      {{151}, {achievement(ids::achievement::by_events.at(1))}},
      {{157}, {gain(item_type::lingbao, 0, 1)}},
      {{158}, {money(2)}},
      {{176}, {body_art(-2), justice(-2)}},
      {{179}, {body_art(-2)}},
      {{184}, {justice(-10), money(20)}},
      {{187}, {money(-20), justice(5), bounty(-5)}},
      {{189}, {money(15), justice(-5)}},
      {{191}, {body_art(4)}},
      {{192, 528}, {main(4)}},
      {{194}, {main(6), body_art(3)}},
      {{270, 393}, {body_art(10)}},
      {{273}, {main(5)}},
      {{274}, {intelligence(3)}},
      {{276}, {main(10), justice(-5)}},
      {{277}, {justice(5)}},
      {{279}, {money(-5), intelligence(10)}},
      {{282}, {money(-20), fire(20), recount_strength()}},
      {{283}, {body_art(-4), fire(20), recount_strength()}},
      {{286, 357, 394}, {main(10)}},
      {{303}, {achievement(ids::achievement::by_events.at(2))}},
      {{304, 530, 531, 532, 591}, {intelligence(1)}},
      {{307}, {gain(item_type::gongfa, 2, 1)}},
      {{514}, {money(-6), intelligence(1)}},
      {{517}, {body_art(-1), intelligence(1)}},
      {{520, 523}, {justice(3), intelligence(1)}},
      {{526}, {justice(2), intelligence(2)}},
      {{529}, {justice(3)}},
      {{550}, {main(2)}},
      {{596}, {body_art(-5)}},
      {{598}, {intelligence(-5)}},
  };
  return table;
}


void add_plain_delta_effects(event_effect_table& table) {
  for (const plain_delta& row : plain_deltas()) {
    for (const int id : row.events) {
      // The capture binds to the row's own step list inside the static table, so it stays valid
      // after the loop ends. A table built as a local variable here would leave the handlers with
      // dangling references.
      table.add(id, [&steps = row.steps](event_system& panel, event_talk&) {
        // The player is looked up when the event fires, not at registration, so the handler acts
        // on whoever the panel holds then.
        player& hero = checked(panel.p);
        for (const step& s : steps) apply_value_change(s, hero);
      });
    }
  }
  // All the body art poured into metal power.
  table.add(57, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    // The body art must be read before it is cleared: 30 body art becomes 30 gold and then 0. In
    // the other order nothing would be added.
    hero.element_add(hero.body_art, element::gold);
    hero.body_art = 0;
  });
  // A spring of cold water, which a body of pure qi drinks deeper.
  table.add(68, [](event_system& panel, event_talk& shown) {
    player& hero = checked(panel.p);
    hero.element_add(4, element::water);
    // The trait adds 1 physical on top of the 4 water and extends the shown text; without it the
    // text stays as it was.
    if (hero.has_deskill(ids::deskill::yuanqi_zhiqu)) {
      hero.element_add(1, element::physical);
      shown.info += "\n#触发元炁之躯被动#:综合实力+1";
    }
    // Given with or without the trait: one lingbao with id 2.
    item::add_item_to_bag(hero, 2, item_type::lingbao, 1);
  });
}

}  // namespace game
