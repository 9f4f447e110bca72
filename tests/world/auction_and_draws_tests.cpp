/*
 * Checks the random draws of the world state: herbs, poisons and lures for crafting, and the lots
 * of the auction. The material tests fix the seed and repeat the draws, then check sums and ranges
 * instead of exact results. The auction tests draw one lot, which makes the world fill its pool
 * when that is empty, and compare the whole filling with a list. State carries over between
 * fillings, so a test has to empty the pool before it can see a new one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "world_fixture.hpp"
#include "engine/random.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/team.hpp"

using game::item;
using game::item_rank;
using game::item_type;
using game::vector2_int;
using ::testing::Contains;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;
using world_test::world_fixture;

namespace {

using lot = std::pair<item_type, int>;

// The herbs of the alchemy draws, with their rank in the pack.
const std::set<int> herbs = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 21};

struct material_draws : world_fixture {
  // The id serves as the index into the lingbao list, so the order of that list matters here.
  int herb_rank(int id) const {
    return static_cast<int>(item::get_item_list(item_type::lingbao).value().at(static_cast<std::size_t>(id))->rank);
  }

  // The sum of the ranks of drawn pairs.
  static int rank_sum(const std::vector<vector2_int>& drawn) {
    // In a drawn pair x is the item id and y its rank.
    return std::accumulate(drawn.begin(), drawn.end(), 0, [](int sum, const vector2_int& v) { return sum + v.y; });
  }
};

TEST_F(material_draws, alchemy_herbs_spend_exactly_the_budget) {
  engine::random::seed(31);
  // A budget of 1 leaves room for a single herb of rank 1.
  const auto single = sp().get_liandan_material(1);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(herb_rank(single.at(0)), 1);
  for (int round = 0; round < 50; ++round) {
    int total = 0;
    for (int id : sp().get_liandan_material(7)) {
      EXPECT_TRUE(herbs.count(id)) << id;
      total += herb_rank(id);
    }
    EXPECT_EQ(total, 7);
  }
  EXPECT_THAT(sp().get_liandan_material(0), IsEmpty());
  EXPECT_THAT(sp().get_liandan_material(-3), IsEmpty()) << "a negative budget draws nothing rather than forever";
}

TEST_F(material_draws, poisons_and_lures_take_their_ranks_from_the_level_of_gu_refining) {
  engine::random::seed(32);
  game::life_skill::add_skill(p(), 2, 1);
  const auto at_level_one = sp().get_duwu(20);
  EXPECT_EQ(at_level_one.size(), 20u);
  EXPECT_THAT(at_level_one, Each(::testing::Field(&vector2_int::y, 1)));

  // Raises the skill added above, the last in the list, in place of adding it a second time.
  p().life_skill.back()->level = 3;
  for (int round = 0; round < 30; ++round) {
    const auto poisons = sp().get_duwu(20);
    EXPECT_GE(rank_sum(poisons), 20);
    // Drawing goes on until the ranks reach 20, so the last poison may overshoot: at 19, one of
    // rank 3 ends at 22.
    EXPECT_LE(rank_sum(poisons), 22);
    for (const vector2_int& v : poisons) EXPECT_THAT(game::team::duchong, Contains(v.x));
    // Here the argument is the number of lures, while for poisons it is the sum of ranks to reach.
    const auto lures = sp().get_guyin(3);
    ASSERT_EQ(lures.size(), 3u);
    for (const vector2_int& v : lures) {
      EXPECT_THAT(game::team::guyin_list, Contains(v.x));
      EXPECT_GE(v.y, 1);
      EXPECT_LE(v.y, 3);
    }
  }
  EXPECT_THAT(sp().get_duwu(0), IsEmpty());
  EXPECT_THAT(sp().get_guyin(0), IsEmpty());
}

TEST_F(material_draws, poisons_and_lures_need_gu_refining) {
  // The player of the fixture starts without the skill, and the draw throws instead of returning
  // an empty list.
  EXPECT_THROW(sp().get_duwu(5), std::logic_error);
  EXPECT_THROW(sp().get_guyin(1), std::logic_error);
}

struct auction : world_fixture {
  void SetUp() override {
    world_fixture::SetUp();
    // Fills the pool of book ids from which the auction takes its books; the base set-up has to
    // come first.
    sp().extra_body_art_skill_start();
  }

  // Draws one lot and returns every lot of the filling: the one drawn and those left.
  std::vector<lot> filling() {
    // The result is a whole filling only if the pool was empty before this call. Otherwise it is
    // just what remained of the earlier one.
    sp().set_paimai_item();
    std::vector<lot> lots = {{sp().now_paimai_item->item_Type, sp().now_paimai_item->id}};
    for (const auto& left : sp().paimaihui_pool) lots.emplace_back(left->item_Type, left->id);
    return lots;
  }

  // Draws until the pool is empty.
  void drain() {
    while (!sp().paimaihui_pool.empty()) sp().set_paimai_item();
  }

  static std::vector<lot> without_books(const std::vector<lot>& lots) {
    std::vector<lot> kept;
    // Books have ids from 1000 up. Which of them are offered is random, so they are set aside
    // before comparing with a fixed list.
    std::copy_if(lots.begin(), lots.end(), std::back_inserter(kept), [](const lot& l) { return l.second < 1000; });
    return kept;
  }
};

// Twelve lots, without the books. Three books join them while the pool has enough, which makes
// fifteen.
const std::vector<lot> every_filling = {
    {item_type::danyao, 0},    {item_type::danyao, 1},    {item_type::lingbao, 2},  {item_type::gongfa, 0},
    {item_type::wupin, 0},     {item_type::lingbao, 25},  {item_type::zhuangbei, 16}, {item_type::zhuangbei, 17},
    {item_type::food_mate, 0}, {item_type::wupin, 16},    {item_type::lingbao, 26}, {item_type::wupin, 1}};

TEST_F(auction, the_first_filling_holds_eighteen_lots_and_later_ones_fifteen) {
  // With the count at 5 the filling gains three extra lots, so 12 + 3 + 3 books give 18. It leaves
  // the count at 4, and the next filling goes without the extras.
  sp().paimai_good_num = 5;
  const std::vector<lot> first = filling();
  EXPECT_EQ(sp().paimai_good_num, 4);
  ASSERT_EQ(first.size(), 18u);
  std::vector<lot> expected = every_filling;
  expected.insert(expected.end(), {{item_type::gongfa, 6}, {item_type::gongfa, 7}, {item_type::fabao, 0}});
  EXPECT_THAT(without_books(first), UnorderedElementsAreArray(expected));
  EXPECT_EQ(sp().extra_body_art_item_pool.size(), 117u);
  for (const auto& l : first) {
    if (l.second < 1000) continue;
    EXPECT_THAT(sp().extra_body_art_item_pool, Not(Contains(l.second))) << "a book leaves the pool for good";
  }

  // The pills are offered at the blue rank; a book offered is a copy of the world's.
  std::vector<std::shared_ptr<item>> all = sp().paimaihui_pool;
  // The lot on offer has already left the pool, so it is added back to have all eighteen checked.
  all.push_back(sp().now_paimai_item);
  for (const auto& offered : all) {
    if (offered->item_Type == item_type::danyao) {
      EXPECT_EQ(offered->rank, item_rank::blue);
    }
    if (offered->id >= 1000) {
      // Book 1003 sits at index 3 of the world's list. The pointers are compared, so a lot sharing
      // the world's own object would fail even with equal contents.
      EXPECT_NE(offered, sp().extra_body_art_item.at(static_cast<std::size_t>(offered->id - 1000)));
    }
  }

  // A new filling is made only once the pool is empty.
  drain();
  EXPECT_THAT(sp().paimaihui_pool, IsEmpty());
  const std::vector<lot> second = filling();
  EXPECT_EQ(second.size(), 15u);
  EXPECT_THAT(without_books(second), UnorderedElementsAreArray(every_filling));
  EXPECT_EQ(sp().paimaihui_pool.size(), 14u);
}

TEST_F(auction, lots_that_depend_on_the_player) {
  struct state_case {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture and get the player and the
    // world as arguments.
    void (*set)(game::player&, game::special_value&);
    lot absent;
  };
  const state_case cases[] = {
      {"a_jianyi_member_needs_no_token", [](game::player& p, game::special_value&) { p.team.teamtype = game::team_type::jianyi; },
       {item_type::wupin, 16}},
      {"the_story_gave_the_stone", [](game::player&, game::special_value& sp) { sp.is_get_qianjie = true; },
       {item_type::lingbao, 26}},
      {"five_scrolls_in_one_stack",
       [](game::player& p, game::special_value&) { item::add_item_to_bag(p, 1, item_type::wupin, 5); },
       {item_type::wupin, 1}},
  };
  for (const state_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the pool forces a new filling, and the resets undo the previous case, so that one
    // condition at a time is at work. The book pool is not restored and shrinks from case to case.
    sp().paimaihui_pool.clear();
    p().team.teamtype = game::team_type::none;
    sp().is_get_qianjie = false;
    p().bag.clear();
    c.set(p(), sp());
    EXPECT_THAT(filling(), Not(Contains(c.absent)));
  }
  sp().paimaihui_pool.clear();
  p().bag.clear();
  // One below the limit of five, so the scroll is still offered.
  item::add_item_to_bag(p(), 1, item_type::wupin, 4);
  EXPECT_THAT(filling(), Contains(lot{item_type::wupin, 1})) << "four scrolls";
}

TEST_F(auction, the_last_two_books_are_both_offered) {
  // Fewer books than the usual three: the filling must take the two there are and not wait for a
  // third.
  sp().extra_body_art_item_pool = {1003, 1107};
  const std::vector<lot> lots = filling();
  EXPECT_THAT(lots, Contains(lot{item_type::gongfa, 1003}));
  EXPECT_THAT(lots, Contains(lot{item_type::gongfa, 1107}));
  EXPECT_THAT(sp().extra_body_art_item_pool, IsEmpty());
  drain();
  // Just the twelve fixed lots, drawn with the book pool empty.
  EXPECT_EQ(filling().size(), 12u) << "no book is left for a later filling";
}

}  // namespace
