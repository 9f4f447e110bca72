/*
 * Works out a life's payout in stages: the age part and the might are added and clamped, then the
 * doll's factor and the bonus factor are applied in turn, with a truncation after each.
 */
#include "shell/life_reward.hpp"

#include <algorithm>
#include <cstdint>

#include "world/int_conversion.hpp"

namespace game {

namespace {

// The part of the reward that age gives: slow past 150, and a flat 31 past 1000.
std::int64_t age_part(int age) {
  if (age > 1000) return 31;
  if (age > 150) return (static_cast<std::int64_t>(age) - 150) / 50 + 15;
  return age / 10;
}

}  // namespace

int life_reward(const player& p, bool is_special_name, int reward_level) {
  if (is_special_name) return 0;
  // Summed in 64 bits, since two large int values could overflow an int; the clamp below brings
  // the total back into range before it is narrowed.
  const std::int64_t might = (static_cast<std::int64_t>(p.strength) + p.body_art) / 100;
  // The limit holds before the factors, so a doll at 300 reaches 360. A doll aged 400 with might
  // 50 has 20 + 50 = 70, then 84, and at bonus level 2 is paid 92 (84 * 1.1 = 92.4).
  int amount = static_cast<int>(std::clamp<std::int64_t>(age_part(p.age) + might, 0, 300));
  if (p.this_race == race::doll) {
    const float doll = static_cast<float>(amount) * 1.2f;
    amount = truncate_to_int(doll);
  }
  const float factor = 1.0f + static_cast<float>(reward_level) * 0.05f;
  const float paid = static_cast<float>(amount) * factor;
  return truncate_to_int(paid);
}

}  // namespace game
