/*
 * Plants gu on characters, runs the realm's tick, and checks both the state it leaves and the
 * exact log text. plant() appends a link to realm.xiagu_list and realm.xiagu_process() works
 * through that list. The list and the log keep growing between ticks, so the tests that loop over
 * cases empty both before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "world_fixture.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/npc.hpp"
#include "world/xiagu_link.hpp"

using game::item;
using game::item_type;
using game::team_type;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using world_test::world_fixture;

namespace {

// Indices into the poisonous_insects item list, which plant() reads with at().
constexpr int qingfu = 1;
constexpr int qingchan = 2;
constexpr int jinsi = 3;

// A realm of the shiyue ladder whose planted gu the tests tick, with a world character to plant on.
struct gu_links : world_fixture {
  game::jingjie realm{team_type::shiyue, 1, {}};
  std::shared_ptr<game::npc> victim = std::make_shared<game::npc>();

  void SetUp() override {
    world_fixture::SetUp();
    p()._name("你");
    // Links name their target by id: 5 is this victim, 0 the main player, 3 the partner added
    // below, and 77 nobody.
    victim->id = 5;
    victim->_name("阿青");
    // A realm high enough that the victim's power stands under its cap.
    victim->jingjie_list.push_back(std::make_shared<game::jingjie>(team_type::none, 3, victim));
    sp().npcs.push_back(victim);
  }

  // Plants insect id at that rank on the character with id target, by the main player.
  void plant(int insect, int rank, int target) {
    auto gu = item::get_item_list(item_type::poisonous_insects).value().at(static_cast<std::size_t>(insect));
    gu->rank = static_cast<game::item_rank>(rank);
    realm.xiagu_list.push_back(std::make_shared<game::xiagu_link>(gu, 0, target));
  }
};

struct money_case {
  int money;
  int rank;
  int gained;
  int after;
};

// 3% of 2000 is 60, but rank 3 allows 30 at most, so 2030. 1% of 99 truncates to 0 and is still
// logged. From 999990 the money stops at 1000000, yet the log names the full 30. A debt grows, as
// -1000 gives -30.
TEST_F(gu_links, qingfu_gu_adds_a_percent_a_rank_up_to_ten_a_rank_and_never_past_the_money_cap) {
  for (const money_case c : {money_case{2000, 3, 30, 2030}, {500, 3, 15, 515}, {999'990, 3, 30, 1'000'000},
                             {99, 1, 0, 99}, {-1000, 3, -30, -1030}}) {
    victim->money = c.money;
    life->log.clear();
    realm.xiagu_list.clear();
    plant(qingfu, c.rank, victim->id);
    realm.xiagu_process();
    EXPECT_EQ(victim->money, c.after) << c.money;
    EXPECT_THAT(log_lines(), ElementsAre("<color=#0098b2>阿青</color>因为青蚨蛊的效果获得了" +
                                         std::to_string(c.gained) + "财富"))
        << c.money;
  }
}

TEST_F(gu_links, jinsi_gu_moves_the_truncated_share_of_power_from_the_victim_to_the_planter) {
  for (const auto& [rank, moved] : {std::pair{1, 0}, {4, 3}}) {
    victim->gold = 150;
    // Runs after gold is set, so that strength starts from 150 here and from 0 for the planter.
    victim->get_strength();
    p().gold = 0;
    p().get_strength();
    life->log.clear();
    realm.xiagu_list.clear();
    plant(jinsi, rank, victim->id);
    realm.xiagu_process();
    EXPECT_EQ(victim->strength, 150 - moved) << rank;
    EXPECT_EQ(p().strength, moved) << rank;
    const std::string amount = std::to_string(moved);
    EXPECT_THAT(log_lines(), ElementsAre("<color=#0098b2>阿青</color>因为你的金丝蛊的效果灵力下降了" + amount +
                                         ",你的灵力上升了" + amount))
        << rank;
  }
}

TEST_F(gu_links, jinsi_gu_on_the_planter_himself_gives_back_what_it_takes_under_the_realm_cap) {
  // Rank 1 realms cap power at 100: taking first leaves room for the gain.
  p().gold = 100;
  p().get_strength();
  plant(jinsi, 4, 0);
  realm.xiagu_process();
  // 100 - 2 + 2 is 100. Adding first would be cut off at the cap, and the loss would then leave
  // 98.
  EXPECT_EQ(p().strength, 100);
  EXPECT_THAT(log_lines(), ElementsAre("<color=#0098b2>你</color>因为你的金丝蛊的效果灵力下降了2,你的灵力上升了2"));
}

// The partner is found through life->partners. The link on id 0 must add no log line.
TEST_F(gu_links, qingchan_gu_warms_a_partner_and_leaves_the_main_player_alone) {
  auto partner = std::make_shared<game::npc>();
  partner->id = 3;
  partner->_name("林婉");
  partner->heart_value = 10;
  life->partners.push_back(partner);
  plant(qingchan, 2, 3);
  plant(qingchan, 2, 0);
  realm.xiagu_process();
  EXPECT_EQ(partner->heart_value, 12);
  EXPECT_THAT(log_lines(), ElementsAre("<color=#0098b2>林婉</color>因为你的情缠蛊的效果好感+2"));
}

// The dead link stands first, which proves that the tick goes on past it. Only the last link pays:
// 1% of 1000 is 10.
TEST_F(gu_links, a_link_whose_victim_is_gone_rests_and_the_others_still_work) {
  victim->money = 1000;
  plant(qingfu, 1, 77);
  plant(0, 3, victim->id);
  plant(qingfu, 1, victim->id);
  realm.xiagu_process();
  EXPECT_EQ(realm.xiagu_list.size(), 3u) << "no link is dropped";
  EXPECT_EQ(victim->money, 1010) << "the star butterfly does nothing in the season";
  EXPECT_EQ(log_lines().size(), 1u);
}

}  // namespace
