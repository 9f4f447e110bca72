/*
 * Tests how life skills are learned and gain experience, and how theft uses them to move money and
 * items from one player to another. The fixture builds a trained thief and a mark, and the tests
 * script the random draws so that success or failure is fixed in advance. A theft reports its haul
 * through three output arguments and also changes the thief's experience, money and bag. It leaves
 * the mark's stacks at their old counts, since taking the pieces off is the caller's job.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/random.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/life_skill.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world_fixture.hpp"

using game::item_type;
using game::life_skill;
using ::testing::ElementsAre;
using world_test::world_fixture;

namespace {

// Adds two players to the world fixture. Only the thief knows the stealing skill, at level 1.
struct life_skills : world_fixture {
  std::shared_ptr<game::player> thief;
  std::shared_ptr<game::player> mark;

  void SetUp() override {
    world_fixture::SetUp();
    thief = game::player::creat_player();
    mark = game::player::creat_player();
    life_skill::add_skill(*thief, game::ids::life_skill::xingqie, 1);
  }
  // Draws left over from a script would otherwise be taken by the next test.
  void TearDown() override {
    engine::random::clear_script();
    world_fixture::TearDown();
  }

  // find_skill gives null for a skill that was never learned. The dereference relies on SetUp
  // having taught it to the thief.
  life_skill& hand() { return *life_skill::find_skill(thief->life_skill, game::ids::life_skill::xingqie); }

  // A stack of the mark's bag, appended as it stands.
  std::shared_ptr<game::item> give(int id, int num, bool can_thief = true) {
    auto stack = std::make_shared<game::item>();
    stack->id = id;
    stack->item_Type = item_type::lingbao;
    stack->name = "灵材" + std::to_string(id);
    stack->num = num;
    stack->can_thief = can_thief;
    mark->bag.push_back(stack);
    return stack;
  }

  bool rob(std::vector<std::shared_ptr<game::item>>& l, std::vector<int>& nums, int& money) {
    return life_skill::theft(*thief, *mark, l, nums, money);
  }
};

// The first call pays 10 of the 35 and stops at level 2 with 25 left, although that already covers
// the next cost of 20. Adding 0 then pays those 20 and leaves 5. Two costs make three levels, and
// at the top one new experience is dropped while the surplus stays.
TEST_F(life_skills, experience_gains_one_level_a_call_and_keeps_the_surplus) {
  life_skill craft;
  craft.level_up_exp = {10, 20};
  craft.add_exp(35, p());
  EXPECT_EQ(craft.level, 2);
  EXPECT_EQ(craft.exp, 25);
  craft.add_exp(0, p());
  EXPECT_EQ(craft.level, 3);
  EXPECT_EQ(craft.exp, 5);
  craft.add_exp(100, p());
  EXPECT_EQ(craft.level, 3) << "the top level gains nothing";
  EXPECT_EQ(craft.exp, 5);
}

// Given 7, the bonus makes 8.4, which counts as 8. A gain of 1 makes 1.2 and stays 1, so gains
// below 5 get nothing from the trait.
TEST_F(life_skills, trait_45_adds_a_fifth_truncated) {
  p().this_deskills = {game::ids::deskill::wuxing_kuai};
  for (const auto& [given, counted] : {std::pair{7, 8}, {1, 1}, {5, 6}, {3, 3}}) {
    life_skill craft;
    craft.level_up_exp = {100};
    craft.add_exp(given, p());
    EXPECT_EQ(craft.exp, counted) << given;
  }
}

TEST_F(life_skills, learning_never_lowers_a_level) {
  life_skill::add_skill(p(), 0, 3);
  life_skill::add_skill(p(), 0, 2);
  EXPECT_EQ(life_skill::find_skill(p().life_skill, 0)->level, 3);
  life_skill::add_skill(p(), 0, 4);
  EXPECT_EQ(life_skill::find_skill(p().life_skill, 0)->level, 4);
  EXPECT_EQ(p().life_skill.size(), 1u);
  EXPECT_EQ(life_skill::find_skill(p().life_skill, 4), nullptr);
}

// Costs lie between levels, so a skill with n costs has n + 1 levels and needs one more text than
// it has costs.
TEST_F(life_skills, the_pack_gives_one_text_per_level) {
  for (const auto& craft : life_skill::get_life_skill_list()) {
    EXPECT_EQ(craft->info.size(), craft->level_up_exp.size() + 1) << craft->name;
  }
}

// can_theft does more than answer: it also removes empty stacks from the mark's bag, so two stacks
// go in and one remains.
TEST_F(life_skills, a_mark_is_worth_robbing_for_a_stealable_stack_or_any_money) {
  mark->money = -5;
  EXPECT_TRUE(life_skill::can_theft(*mark)) << "a debt counts";
  mark->money = 0;
  EXPECT_FALSE(life_skill::can_theft(*mark));
  give(3, 0);
  give(4, 2, false);
  EXPECT_FALSE(life_skill::can_theft(*mark)) << "an empty stack and an unstealable one are no prey";
  EXPECT_EQ(mark->bag.size(), 1u) << "the empty stack is cleared";
  give(5, 1);
  EXPECT_TRUE(life_skill::can_theft(*mark));
}

// The chance of a level-1 thief is 0.1, and a draw below the chance succeeds: a draw at it fails.
// Sums of steps are tested just inside and outside their bound.
TEST_F(life_skills, the_chance_follows_level_wits_power_and_trait_53) {
  // below is a draw that must succeed and at_or_above one that must fail. A negative below marks a
  // chance of zero or less, where even a draw of 0 fails. A lead of 4 in wits lifts the chance to
  // about 0.25, and a lead of 6 to about 0.4. In the last row trait 53 keeps a weaker thief at the
  // plain 0.1.
  struct chance_case {
    const char* what;
    int thief_wits, mark_wits, thief_power, mark_power;
    bool mark_53, thief_53;
    float below, at_or_above;
  };
  const std::vector<chance_case> cases = {
      {"even", 0, 0, 0, 0, false, false, 0.09f, 0.1f},
      {"a wary mark", 0, 0, 0, 0, true, false, -1.0f, 0.0f},
      {"sharper", 10, 6, 0, 0, false, false, 0.245f, 0.255f},
      {"far sharper", 10, 4, 0, 0, false, false, 0.395f, 0.405f},
      {"duller", 4, 10, 0, 0, false, false, -1.0f, 0.0f},
      {"stronger", 0, 0, 300, 100, false, false, 0.395f, 0.405f},
      {"weaker with trait 53", 0, 0, 100, 300, false, true, 0.09f, 0.1f},
  };
  for (const chance_case& c : cases) {
    for (const bool succeeds : {true, false}) {
      thief->intelligence = c.thief_wits;
      mark->intelligence = c.mark_wits;
      thief->body_art = c.thief_power;
      mark->body_art = c.mark_power;
      mark->this_deskills = c.mark_53 ? std::vector{game::ids::deskill::miaoshou_kongkong} : std::vector<int>{};
      thief->this_deskills = c.thief_53 ? std::vector{game::ids::deskill::miaoshou_kongkong} : std::vector<int>{};
      if (succeeds && c.below < 0.0f) continue;
      // Each attempt adds experience, so without this reset a level gained in an earlier case
      // could shift the chance in a later one.
      hand().level = 1;
      hand().exp = 0;
      engine::random::script_floats({succeeds ? c.below : c.at_or_above});
      std::vector<std::shared_ptr<game::item>> l;
      std::vector<int> nums;
      int money = 0;
      EXPECT_EQ(rob(l, nums, money), succeeds) << c.what;
    }
  }
}

// The same skill collects both rewards, 2 and then 5, hence 7. A player without the skill fails
// even on a draw of 0, which succeeds for the thief, and does not learn it by trying.
TEST_F(life_skills, a_failed_theft_gives_2_and_a_success_5_experience) {
  engine::random::script_floats({1.0f});
  std::vector<std::shared_ptr<game::item>> l;
  std::vector<int> nums;
  int money = 0;
  EXPECT_FALSE(rob(l, nums, money));
  EXPECT_EQ(hand().exp, 2);
  engine::random::script_floats({0.0f});
  EXPECT_TRUE(rob(l, nums, money));
  EXPECT_EQ(hand().exp, 7);

  auto untrained = game::player::creat_player();
  engine::random::script_floats({0.0f});
  EXPECT_FALSE(life_skill::theft(*untrained, *mark, l, nums, money));
  EXPECT_TRUE(untrained->life_skill.empty());
}

// Holding 5 or 6 gives 1, since the fifth is cut to a whole number, and 100 gives 20. A debt is
// not passed on. money starts at -1 so that the 0 cases prove theft writes it.
TEST_F(life_skills, the_money_taken_is_one_a_fifth_or_nothing) {
  for (const auto& [held, taken] : {std::pair{5, 1}, {6, 1}, {100, 20}, {0, 0}, {-8, 0}}) {
    mark->money = held;
    thief->money = 0;
    engine::random::script_floats({0.0f});
    std::vector<std::shared_ptr<game::item>> l;
    std::vector<int> nums;
    int money = -1;
    ASSERT_TRUE(rob(l, nums, money));
    EXPECT_EQ(money, taken) << held;
    EXPECT_EQ(thief->money, taken);
    EXPECT_EQ(mark->money, held - taken);
  }
}

// Seven stacks give 7 / 3 = 2, and two stacks still give 1. Nine would give 3, but only as many as
// can be stolen are taken, so 2 or 0. With no prey in the bag the theft still counts as a success.
TEST_F(life_skills, the_stacks_taken_are_a_third_of_the_bag_and_never_more_than_the_prey) {
  struct bag_case {
    int stacks, stealable;
    std::size_t taken;
  };
  for (const bag_case c : {bag_case{7, 7, 2}, {2, 2, 1}, {9, 2, 2}, {9, 0, 0}}) {
    mark->bag.clear();
    for (int i = 0; i < c.stacks; ++i) give(i, 2, i < c.stealable);
    engine::random::script_floats({0.0f});
    std::vector<std::shared_ptr<game::item>> l;
    std::vector<int> nums;
    int money = 0;
    ASSERT_TRUE(rob(l, nums, money));
    EXPECT_EQ(l.size(), c.taken) << c.stacks << " stacks, " << c.stealable << " stealable";
    for (const auto& picked : l) EXPECT_TRUE(picked->can_thief);
    if (l.size() == 2) {
      // Both picks must be different stacks, not one stack drawn twice.
      EXPECT_NE(l.at(0), l.at(1));
    }
  }
}

TEST_F(life_skills, emptied_stacks_are_no_prey) {
  give(0, 0);
  const auto real = give(1, 3);
  engine::random::script_floats({0.0f});
  // The first scripted index hits the empty stack and the second the real one.
  engine::random::script_ints({0, 1});
  std::vector<std::shared_ptr<game::item>> l;
  std::vector<int> nums;
  int money = 0;
  ASSERT_TRUE(rob(l, nums, money));
  EXPECT_THAT(l, ElementsAre(real)) << "the draw at the empty stack is drawn again";
}

TEST_F(life_skills, a_small_stack_gives_one_piece_and_a_large_one_up_to_all_but_one) {
  const auto small = give(0, 3);
  engine::random::script_floats({0.0f});
  std::vector<std::shared_ptr<game::item>> l;
  std::vector<int> nums;
  int money = 0;
  ASSERT_TRUE(rob(l, nums, money));
  EXPECT_THAT(nums, ElementsAre(1));
  // The thief's bag already holds the piece here, so a caller that skips the subtraction
  // duplicates items.
  EXPECT_EQ(small->num, 3) << "the caller takes the pieces off";
  EXPECT_EQ(game::item::get_item_num(thief->bag, 0, item_type::lingbao), 1);

  mark->bag.clear();
  give(1, 10);
  // The number of pieces is not scripted, so repeated rounds sample its range. The stack still
  // holds 10 each time because theft does not reduce it, and at least one piece must always stay
  // behind.
  for (int round = 0; round < 40; ++round) {
    l.clear();
    nums.clear();
    engine::random::script_floats({0.0f});
    ASSERT_TRUE(rob(l, nums, money));
    ASSERT_EQ(nums.size(), 1u);
    EXPECT_GE(nums.at(0), 1);
    EXPECT_LE(nums.at(0), 9);
  }
}

}  // namespace
