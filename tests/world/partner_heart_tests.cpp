/*
 * Checks how the heart value of characters towards the player changes and what follows from it.
 * change_npc_heart_value() adjusts the amount by nature, applies the caps, lets other partners
 * react and queues story events in sp().next_event. The last tests turn to those events and to how
 * named partners join, marry and are found. Partners have to be in life->partners for jealousy to
 * reach them, which is why there are two helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/nature.hpp"
#include "world/ids/partner.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/team_entity.hpp"
#include "characters_fixture.hpp"

using game::npc;
using game::npc_tool;
using game::partner_tool;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct partner_hearts : world_test::characters_fixture {
  // Makes a character that is in no list, for tests that look at one heart alone. The natures are
  // assigned even when empty, so nothing set by creat_partner() can bend the numbers.
  std::shared_ptr<npc> character(int heart, std::vector<int> natures = {}) {
    auto n = npc::creat_partner();
    n->heart_value = heart;
    n->npc_nature = std::move(natures);
    return n;
  }

  std::shared_ptr<npc> partner(int id, const std::string& name, int heart, std::vector<int> natures = {}) {
    auto n = character(heart, std::move(natures));
    n->id = id;
    n->name = name;
    n->is_partner = true;
    life->partners.push_back(n);
    return n;
  }
};

// Nature 7 turns a gain of 3 into 4 but leaves a loss as it is. Nature 4 swallows losses of 1 and
// 2 and takes a loss of 3 in full. Nature 6 stops the heart at 50.
TEST_F(partner_hearts, natures_change_what_a_change_is) {
  struct heart_case {
    int nature, change, after;
  };
  for (const heart_case c : {heart_case{7, 3, 4}, {7, -3, -3}, {4, -1, 0}, {4, -2, 0}, {4, -3, -3}, {6, 70, 50}}) {
    auto n = character(0, {c.nature});
    npc_tool::change_npc_heart_value(*n, c.change);
    EXPECT_EQ(n->heart_value, c.after) << "nature " << c.nature << ", change " << c.change;
  }
  auto shy = character(48, {6});
  npc_tool::change_npc_heart_value(*shy, 5);
  EXPECT_EQ(shy->heart_value, 50);
}

// The cap looks at the heart including sect goodwill but writes the raw value. Raw 45 + 2 is 47,
// with goodwill 57, which is over 50, so the raw heart becomes 50 and the total reads 60.
TEST_F(partner_hearts, the_cap_of_nature_6_sets_the_raw_heart_under_sect_goodwill) {
  game::team_entity::change_team_heart_value(game::team_type::hehuan, 10);
  auto n = character(45, {6});
  n->change_team(game::team_type::hehuan);
  npc_tool::change_npc_heart_value(*n, 2);
  EXPECT_EQ(n->heart_value, 50);
  EXPECT_EQ(n->get_heart_value(), 60);
}

// 29 + 5 would be 34, so it is cut to 30 and a tip is logged. 25 + 5 lands exactly on 30, nothing
// is cut and no second tip appears.
TEST_F(partner_hearts, trait_61_holds_every_heart_at_30_and_says_so) {
  p().this_deskills = {game::ids::deskill::qingdeng_dushou};
  auto n = partner(1, "虞知卿", 29);
  npc_tool::change_npc_heart_value(*n, 5);
  EXPECT_EQ(n->heart_value, 30);
  EXPECT_THAT(log_lines(), ElementsAre("触发青灯独守效果:与虞知卿好感不能超过30"));
  EXPECT_EQ(life->log.at(0).type, game::small_tips_type::deskill);
  auto other = character(25);
  npc_tool::change_npc_heart_value(*other, 5);
  EXPECT_EQ(other->heart_value, 30);
  EXPECT_EQ(log_lines().size(), 1u) << "reaching 30 is no cap";
}

// Going from 49 to 50 sets it off. The partners at 80 lose 2, or 4 with nature shandu, or nothing
// with huoda, and the one at 74 is not close enough to mind.
TEST_F(partner_hearts, a_partner_grown_close_makes_the_closest_others_jealous) {
  auto a = partner(1, "虞知卿", 49);
  auto b = partner(2, "靖瑶", 80);
  auto c = partner(3, "阿蛛", 80, {game::ids::nature::shandu});
  auto d = partner(4, "秋霁", 80, {game::ids::nature::huoda});
  auto e = partner(7, "诜羽", 74);
  npc_tool::change_npc_heart_value(*a, 1);
  EXPECT_EQ(a->heart_value, 50);
  EXPECT_EQ(b->heart_value, 78);
  EXPECT_EQ(c->heart_value, 76);
  EXPECT_EQ(d->heart_value, 80);
  EXPECT_EQ(e->heart_value, 74);
  EXPECT_THAT(log_lines(), ElementsAre(b->_name() + "因为你跟" + a->_name() + "的亲密行为心生不悦(好感-2)",
                                       c->_name() + "因为你跟" + a->_name() + "的亲密行为心生不悦(好感-4)"));

  life->log.clear();
  // Set directly, so that no reaction runs before the change under test.
  a->heart_value = 47;
  npc_tool::change_npc_heart_value(*a, 1);
  EXPECT_THAT(log_lines(), IsEmpty()) << "a gain that stays below 50 makes nobody jealous";
}

// One call queues at most one event and takes it out of the pool, so a change of 0 is enough to
// bring up the next one that is due. The gain of 8 arrives as 12, which satisfies two thresholds
// at once; the loss of 37 then leads to -25 and satisfies two negative ones.
TEST_F(partner_hearts, jingyaos_heart_events_fire_once_each_nearest_zero_first) {
  partner_tool::add_partner(game::ids::partner::jingyao);
  npc& jingyao = *life->partners.at(0);
  ASSERT_EQ(jingyao.heart_value, 0);
  npc_tool::change_npc_heart_value(jingyao, 8);
  EXPECT_EQ(jingyao.heart_value, 12);
  EXPECT_THAT(sp().next_event, ElementsAre(172));
  npc_tool::change_npc_heart_value(jingyao, 0);
  EXPECT_THAT(sp().next_event, ElementsAre(172, 173));
  npc_tool::change_npc_heart_value(jingyao, 0);
  EXPECT_THAT(sp().next_event, ElementsAre(172, 173)) << "15 is not reached";
  npc_tool::change_npc_heart_value(jingyao, -37);
  EXPECT_EQ(jingyao.heart_value, -25);
  EXPECT_THAT(sp().next_event, ElementsAre(172, 173, 176));
  npc_tool::change_npc_heart_value(jingyao, 0);
  EXPECT_THAT(sp().next_event, ElementsAre(172, 173, 176, 178));
  npc_tool::change_npc_heart_value(jingyao, 0);
  EXPECT_EQ(sp().next_event.size(), 4u);
  EXPECT_EQ(jingyao.heart_value_event_pool.size(), 1u) << "15 still waits";
}

TEST_F(partner_hearts, a_threshold_equal_to_the_heart_fires) {
  auto n = partner(9, "某人", 0);
  // Pairs of threshold and event id. A positive threshold is met from below and a negative one
  // from above, both including the value itself.
  n->heart_value_event_pool = {{5, 172}, {-5, 176}};
  n->heart_value = 5;
  partner_tool::check_heart_value_event(*n);
  n->heart_value = -5;
  partner_tool::check_heart_value_event(*n);
  EXPECT_THAT(sp().next_event, ElementsAre(172, 176));
}

TEST_F(partner_hearts, the_named_partners_join_as_described) {
  // Set before anyone joins, since the expected age of 17 to 25 goes with a player of 20.
  p().age = 20;
  partner_tool::add_partner(game::ids::partner::jingyao);
  const npc& jingyao = *life->partners.back();
  EXPECT_TRUE(jingyao.is_partner);
  EXPECT_EQ(game::or_empty(jingyao.npc_id), "伙伴");
  EXPECT_GE(jingyao.age, 17);
  EXPECT_LE(jingyao.age, 25);
  std::vector<int> skills;
  for (const auto& s : jingyao.skill) skills.push_back(s->id);
  EXPECT_THAT(skills, ElementsAre(1, 3, 42));
  EXPECT_EQ(jingyao.strength, 3);
  ASSERT_EQ(jingyao.near_ac_list.size(), 1u);
  EXPECT_THAT(jingyao.near_ac_list.at(0), ::testing::EndsWith(jingyao._name() + "作为奴隶被" + p()._name() + "买走了"));

  EXPECT_FALSE(partner_tool::is_marry());
  partner_tool::add_partner(game::ids::partner::zhizhu_jing);
  EXPECT_TRUE(partner_tool::is_marry());
  EXPECT_EQ(partner_tool::get_wife(), life->partners.back());
  // The name may be unset, and or_empty() turns that into an empty string.
  EXPECT_EQ(game::or_empty(life->partners.back()->name), "") << "the story has not named her yet";
  EXPECT_EQ(partner_tool::find_partner_by_id(2), life->partners.front());
  // Nobody with id 4 has joined at this point, so the lookup gives null.
  EXPECT_EQ(partner_tool::find_partner_by_id(4), nullptr);

  // Set only now, so the partners above join without it. It is worth 10 points of starting heart,
  // as for characters of the world.
  p().combo = {game::ids::combo::renyuan};
  partner_tool::add_partner(game::ids::partner::qiuji);
  EXPECT_EQ(life->partners.back()->heart_value, 10);
  EXPECT_FALSE(life->partners.back()->bag.empty());
}

}  // namespace
