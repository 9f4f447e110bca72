/*
 * Checks what life_reward pays for a player, a flag for the special name and a bought level. A
 * table of players covers the limits and rounding, and a second test sets the flag and expects 0
 * whatever the rest.
 */
#include <gtest/gtest.h>

#include "shell/life_reward.hpp"

namespace {

struct life_case {
  int age;
  int strength;
  int body_art;
  game::race r;
  int reward_level;
  int expected;
};

TEST(life_reward, follows_age_power_race_and_the_bought_level) {
  using game::race;
  // Age 1000 alone gives 32, and strength 6800 adds 68 to make 100. The rows at 300, 315, 345 and
  // 360 show level and race still raising a total that was held at 300.
  const life_case cases[] = {
      {150, 0, 0, race::man, 0, 15},
      {151, 0, 0, race::man, 0, 15},
      {1000, 0, 0, race::man, 0, 32},
      {1001, 0, 0, race::man, 0, 31},
      {16, 40, -250, race::man, 0, 0},       // 1 + (-2), held at 0
      {2000, 20000, 10000, race::man, 0, 300},
      {2000, 20000, 10000, race::doll, 0, 360},
      {2000, 20000, 10000, race::doll, 6, 467},  // 1.3 in single precision is a hair below
      {1000, 6800, 0, race::man, 1, 104},        // 100 x 1.05
      {2000, 30000, 0, race::man, 1, 315},
      {1000, 6800, 0, race::man, 2, 110},
      {2000, 30000, 0, race::man, 3, 345},
      {30, 2'000'000'000, 2'000'000'000, race::man, 0, 300},  // the sum does not wrap
  };
  for (const auto& c : cases) {
    game::player p;
    p.age = c.age;
    p.strength = c.strength;
    p.body_art = c.body_art;
    p.this_race = c.r;
    EXPECT_EQ(game::life_reward(p, false, c.reward_level), c.expected)
        << "age " << c.age << ", power " << c.strength << ", body art " << c.body_art << ", level " << c.reward_level;
  }
}

TEST(life_reward, a_life_under_the_special_name_earns_nothing) {
  game::player p;
  p.age = 500;
  p.this_race = game::race::doll;
  EXPECT_EQ(game::life_reward(p, true, 4), 0);
}

}  // namespace
