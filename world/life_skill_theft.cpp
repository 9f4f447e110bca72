#include <algorithm>

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/life_skill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/player.hpp"

// Theft, the one life skill whose rule lives with the world: who is worth robbing, the chance,
// and what a successful hand takes.
namespace game {

namespace {

// Each step of the chance: a tenth and a half for an edge, another when the edge is more than the
// other side has at all.
constexpr float edge_step = 0.15f;
// A target with 妙手空空 is harder to rob.
constexpr float wary_target = 0.1f;
// Experience of a failed and of a successful theft.
constexpr int failed_exp = 2;
constexpr int success_exp = 5;

// A stack a thief can take from: stealable, and at least one piece in it. An emptied stack that
// still waits in the bag is no prey, so it never hides a real one.
bool stealable(const item& stack) { return stack.can_thief && stack.num >= 1; }

// The chance's shift for one comparison: mine against theirs, with the penalty waived when asked.
float edge(int mine, int theirs, bool penalty) {
  const long long d = static_cast<long long>(mine) - theirs;
  float shift = 0.0f;
  if (d > 0) {
    shift += edge_step;
    if (d > theirs) shift += edge_step;
  } else if (d < 0 && penalty) {
    shift -= edge_step;
    if (-d > mine) shift -= edge_step;
  }
  return shift;
}

long long power_and_body(const player& p) { return static_cast<long long>(p.strength) + p.body_art; }

}  // namespace

bool life_skill::can_theft(player& p) {
  item::clear_bag_negavite_item(p.bag);
  const bool has_prey = std::any_of(p.bag.begin(), p.bag.end(), [](const auto& stack) { return stealable(checked(stack)); });
  return has_prey || p.money != 0;
}

bool life_skill::theft(player& thief, player& target, std::vector<std::shared_ptr<item>>& l, std::vector<int>& nums,
                       int& money) {
  money = 0;
  const std::shared_ptr<life_skill> hand = find_skill(thief.life_skill, ids::life_skill::xingqie);
  if (!hand || hand->level == 0) return false;

  float chance = static_cast<float>(hand->level) * 0.1f;
  chance += edge(thief.intelligence, target.intelligence, true);
  const bool brave = !thief.has_deskill(ids::deskill::miaoshou_kongkong);
  chance += edge(clamp_to_int(power_and_body(thief)), clamp_to_int(power_and_body(target)), brave);
  if (target.has_deskill(ids::deskill::miaoshou_kongkong)) chance -= wary_target;
  if (!(engine::random::value() < chance)) {
    hand->add_exp(failed_exp, thief);
    return false;
  }

  if (target.money > 0) money = target.money <= 5 ? 1 : truncate_to_int(static_cast<float>(target.money) * 0.2f);
  thief.change_money(money);
  target.change_money(-money);

  const auto prey_count = std::count_if(target.bag.begin(), target.bag.end(),
                                        [](const auto& stack) { return stealable(checked(stack)); });
  if (prey_count > 0) {
    const auto stacks = static_cast<long long>(target.bag.size());
    const long long k = std::min<long long>(stacks >= 3 ? stacks / 3 : 1, prey_count);
    const int bag_size = static_cast<int>(target.bag.size());
    while (static_cast<long long>(l.size()) < k) {
      const std::shared_ptr<item>& drawn = target.bag.at(static_cast<std::size_t>(engine::random::range(0, bag_size)));
      if (!stealable(checked(drawn)) || std::find(l.begin(), l.end(), drawn) != l.end()) continue;
      l.push_back(drawn);
    }
    for (const std::shared_ptr<item>& picked : l) {
      const int n = picked->num < 4 ? 1 : engine::random::range(1, picked->num);
      nums.push_back(n);
      item::add_item_to_bag(thief, picked->id, picked->item_Type, picked->rank, n);
    }
  }
  hand->add_exp(success_exp, thief);
  return true;
}

}  // namespace game
