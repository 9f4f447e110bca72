/*
 * Pins down the arithmetic of a character: power from the five elements, body art, realms, money,
 * justice and bounty. A gain passes through traits and combinations, is then trimmed to the cap of
 * the highest realm, and for the main player may add a log line or an event. Tests often assign
 * fields directly, which skips those rules; get_strength must then bring strength back in line
 * with the elements.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "world_fixture.hpp"
#include "engine/errors.hpp"
#include "engine/random.hpp"
#include "world/element_tool.hpp"
#include "world/jingjie.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"

using game::element;
using game::team_type;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using world_test::world_fixture;

namespace {

using character_rules = world_fixture;

TEST_F(character_rules, a_new_character_holds_skills_one_and_two_and_the_common_realm) {
  ASSERT_EQ(p().skill.size(), 2u);
  EXPECT_EQ(p().skill.at(0)->id, 1);
  EXPECT_EQ(p().skill.at(1)->id, 2);
  ASSERT_EQ(p().jingjie_list.size(), 1u);
  EXPECT_EQ(p().jingjie_list.at(0)->type, team_type::none);
  EXPECT_EQ(p().jingjie_list.at(0)->rank, 1);
  // The realm refers back to its player through a weak pointer, so the two do not keep each other
  // alive.
  EXPECT_EQ(p().jingjie_list.at(0)->master.lock(), life->p);
  EXPECT_EQ(p().now_god_item, -1);
  EXPECT_EQ(p().zhuangbei, -1);
  EXPECT_EQ(p().age, 16);
}

// The cap is applied when power is gained, and the element gives up the excess: 90 + 50 is cut to
// 100, and at rank 2, 100 + 450 to 500. Losing a rank trims nothing by itself; the next gain does.
TEST_F(character_rules, realm_caps_follow_the_highest_rank_and_fall_back_when_it_drops) {
  p().gold = 90;
  p().get_strength();
  p().element_add(50, element::gold);
  EXPECT_EQ(p().strength, 100);
  EXPECT_THAT(log_lines(), ElementsAre(p()._name() + "已达到其境界极限了,突破前灵力无法再上升"));

  p().change_jingjie(team_type::none, 2);
  p().element_add(450, element::gold);
  EXPECT_EQ(p().strength, 500);

  // Down to rank 1 again: the next gain, however small, brings power back to 100.
  p().remove_jingjie(team_type::none, 1);
  p().element_add(1, element::gold);
  EXPECT_EQ(p().strength, 100);
  EXPECT_EQ(p().gold, 100);
}

TEST_F(character_rules, the_cap_of_each_rank) {
  struct row {
    int rank;
    int cap;
  };
  // The gain of a million exceeds every cap, so the result is the cap itself. Ranks above 6 share
  // the last one.
  for (const row r : {row{1, 100}, row{2, 500}, row{3, 1500}, row{4, 3000}, row{5, 6000}, row{6, 20000}, row{9, 20000}}) {
    auto someone = std::make_shared<game::player>();
    someone->id = 7;
    someone->jingjie_list.push_back(std::make_shared<game::jingjie>(team_type::fengu, r.rank, someone));
    someone->change_body_art(1'000'000);
    EXPECT_EQ(someone->body_art, r.cap) << "rank " << r.rank;
  }
  EXPECT_THAT(log_lines(), IsEmpty()) << "only the main player hears of the cap";
}

// Poison works on gold and wood, wind on wood and water. A gain below the gap goes whole to the
// smaller; otherwise the pair is levelled and the rest halved, wood taking the half rounded down.
// With 10, 6 and a gain of 9, 4 close the gap and 5 remain: wood 12, gold 13.
TEST_F(character_rules, poison_and_wind_fill_the_smaller_of_their_pair_first) {
  struct row {
    int gold, wood, water, value;
    element e;
    int want_gold, want_wood, want_water;
  };
  const row rows[] = {
      {10, 3, 0, 5, element::poison, 10, 8, 0},    // below the gap: all to the smaller
      {10, 6, 0, 10, element::poison, 13, 13, 0},  // level up, rest 6 split 3 and 3
      {10, 6, 0, 9, element::poison, 13, 12, 0},   // rest 5: wood 2, gold 3
      {4, 4, 0, 3, element::poison, 6, 5, 0},      // level: the whole gain is rest, odd half to gold
      {4, 4, 0, -2, element::poison, 4, 2, 0},     // level and a loss: wood takes it
      {0, 9, 2, 4, element::wind, 0, 9, 6},        // wind works on wood and water
      {0, 2, 6, 9, element::wind, 0, 8, 9},        // rest 5: wood 2, water 3
  };
  // Rank 6 caps at 20000, so no row is trimmed.
  p().change_jingjie(team_type::none, 6);
  for (const row& r : rows) {
    p().gold = r.gold;
    p().wood = r.wood;
    p().water = r.water;
    p().get_strength();
    p().element_add(r.value, r.e);
    EXPECT_EQ(p().gold, r.want_gold);
    EXPECT_EQ(p().wood, r.want_wood);
    EXPECT_EQ(p().water, r.want_water);
    EXPECT_EQ(p().strength, r.want_gold + r.want_wood + r.want_water);
  }
}

TEST_F(character_rules, physical_goes_to_the_main_element_and_a_blank_character_draws_one) {
  engine::random::script_ints({static_cast<int>(element::wind)});
  p().element_add(6, element::physical);
  // Wind on wood 0, water 0: both level, wood 3, water 3.
  EXPECT_EQ(p().wood, 3);
  EXPECT_EQ(p().water, 3);

  engine::random::script_ints({static_cast<int>(element::gold)});
  // A second character is needed because the first now has elements and would no longer draw. The
  // script is set before creation, so creating a character must not use up the draw.
  auto fresh = game::player::creat_player();
  fresh->id = 3;
  fresh->element_add(5, element::physical);
  EXPECT_EQ(fresh->gold, 5);
}

TEST_F(character_rules, wood_body_turns_water_and_ground_into_wood) {
  p().this_deskills = {51};
  p().element_add(4, element::water);
  p().element_add(3, element::ground);
  p().element_add(2, element::fire);
  EXPECT_EQ(p().wood, 7);
  EXPECT_EQ(p().water, 0);
  EXPECT_EQ(p().ground, 0);
  EXPECT_EQ(p().fire, 2);
}

// Gold and wood, or wood and water, merge into a mixed element when their gap is below a fifth of
// total power: 100 gives the limit 20, 95 gives 19. In the last row the total is 40 and the limit
// 8, so a gap of 20 stays gold.
TEST_F(character_rules, main_element_order_ties_and_mixed_elements) {
  struct row {
    int gold, wood, water, fire, ground;
    element want;
  };
  const row rows[] = {
      {10, 0, 10, 0, 0, element::water},   // a tie goes to water
      {40, 35, 0, 25, 0, element::poison},  // |40-35| < 20
      {0, 50, 45, 0, 0, element::wind},     // |50-45| < 19
      {0, 0, 0, 9, 9, element::ground},     // ground comes before fire
      {30, 10, 0, 0, 0, element::gold},     // gap too wide for poison
  };
  for (const row& r : rows) {
    p().gold = r.gold;
    p().wood = r.wood;
    p().water = r.water;
    p().fire = r.fire;
    p().ground = r.ground;
    p().get_strength();
    engine::random::script_ints({static_cast<int>(element::fire)});
    EXPECT_EQ(p().get_main_element(), r.want);
    // The draw happens every time, needed or not: the scripted value is used up.
    engine::random::script_ints({5});
    EXPECT_EQ(engine::random::range(0, 10), 5);
  }
}

// Trait 46 lets 65 of 100 through, and with 47 added a gain brings nothing. Losses are not
// reduced: -5 takes the full 5.
TEST_F(character_rules, body_art_traits_cap_and_the_precious_herb) {
  p().this_deskills = {46};
  p().change_body_art(100);
  EXPECT_EQ(p().body_art, 65);
  p().this_deskills = {46, 47};
  p().change_body_art(100);
  EXPECT_EQ(p().body_art, 65);
  p().change_body_art(-5);
  EXPECT_EQ(p().body_art, 60);

  // Area 3 must exist before the herb can be placed there. Rank 5 lifts the cap to 6000, clear of
  // 2620. Intelligence becomes a twentieth of body art, 2620 / 20 = 131, and the second gain adds
  // no second herb.
  game::map_tool::map_start(sp());
  p().this_deskills = {26, 67};
  p().change_jingjie(team_type::none, 5);
  p().body_art = 2600;
  p().change_body_art(10);
  p().change_body_art(10);
  EXPECT_EQ(p().body_art, 2620);
  EXPECT_EQ(p().intelligence, 131);
  const auto& place3 = sp().area_maps.at(3);
  EXPECT_EQ(std::count_if(place3.begin(), place3.end(), [](const auto& a) { return a.name == "那有一个珍贵草药"; }), 1);
  EXPECT_EQ(place3.back().event_id, 547);
  EXPECT_EQ(place3.back().point, 15);
  EXPECT_TRUE(sp().is_wusheng_zhenguicaoyao);
}

TEST_F(character_rules, sword_intent_costs_body_art_and_stops_at_its_cap) {
  p().body_art = 10;
  p().change_jingjie(team_type::jianyi, 1);
  auto realm = p().find_jingjie(team_type::jianyi);
  realm->jianyi = 45;
  // Receives the body art cost, overwritten by each call. The cost counts the tens passed by the
  // uncapped sum: 45 + 20 = 65 passes 50 and 60, so 2, although the intent itself stops at 50.
  int d = 0;
  realm->change_jianyi(20, d);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(p().body_art, 8);
  EXPECT_EQ(realm->jianyi, 50);
  EXPECT_THAT(log_lines(), ElementsAre("剑意受到境界限制已经不能再提升了"));

  realm->jianyi = 38;
  realm->change_jianyi(5, d);  // 38 + 5 carries into the forties
  EXPECT_EQ(d, 1);
}

// The repeated call raises nothing, and fengu reaches rank 3 after the event was queued, so 580
// stays single. A partner reaching rank 3 does not queue it.
TEST_F(character_rules, the_first_rank_three_of_the_main_player_queues_event_580_once) {
  p().change_jingjie(team_type::none, 3);
  p().change_jingjie(team_type::none, 3);
  p().change_jingjie(team_type::fengu, 3);
  EXPECT_THAT(sp().next_event, ElementsAre(580));
  EXPECT_EQ(p().life, 20) << "a raised realm adds 20 years once; a new realm adds none";

  game::npc partner;
  partner.change_jingjie(team_type::none, 3);
  EXPECT_THAT(sp().next_event, ElementsAre(580));
}

// Shanhai has no realm of its own: both raising and finding it are redirected to the common one,
// so no second entry appears.
TEST_F(character_rules, shanhai_members_climb_the_common_ladder) {
  p().change_jingjie(team_type::shanhai, 4);
  ASSERT_EQ(p().jingjie_list.size(), 1u);
  EXPECT_EQ(p().find_jingjie(team_type::shanhai), p().find_jingjie(team_type::none));
  EXPECT_EQ(p().find_jingjie(team_type::none)->rank, 4);
  EXPECT_EQ(p().find_jingjie(team_type::wangui), nullptr);
  p().change_jingjie(team_type::fengu, 4);
  EXPECT_EQ(p().find_max_rank_jingjie()->type, team_type::none) << "the first of equal ranks wins";
}

// The stage is read from the owner's power, the name from sect and rank. Ranks outside 1 to 6 take
// the first rank's name, as 7 and 0 show. The realm does not keep its owner alive, so without one
// there is no power to read and the call throws.
TEST_F(character_rules, realm_names_and_stages) {
  struct row {
    team_type type;
    int rank;
    int power;
    const char* want;
  };
  const row rows[] = {
      {team_type::fengu, 2, 300, "星火中期(第二级境界)"},
      {team_type::fengu, 7, 50, "烬火中期(第一级境界)"},
      {team_type::fengu, 0, 80, "烬火后期(第一级境界)"},
      {team_type::shiyue, 6, 15000, "无月后期(第六级境界)"},
      {team_type::wangui, 3, 849, "分魄前期(第三级境界)"},
      {team_type::hehuan, 4, 2499, "刮骨中期(第四级境界)"},
      {team_type::jianyi, 5, 4000, "剑圣中期(第五级境界)"},
      {team_type::tianting, 1, 34, "黄阶前期(第一级境界)"},
      {team_type::shanhai, 6, 9999, "上天前期(第六级境界)"},
  };
  for (const row& r : rows) {
    auto owner = std::make_shared<game::player>();
    owner->body_art = r.power;
    game::jingjie realm(r.type, r.rank, owner);
    EXPECT_EQ(realm.get_jingjie_name(), r.want);
  }
  game::jingjie orphan(team_type::none, 1, {});
  EXPECT_THROW(orphan.get_jingjie_name(), engine::null_reference_error);
}

// A purchase may spend the last coin but is refused, without any charge, when the price is higher;
// change_money itself may go below zero.
TEST_F(character_rules, money_has_a_ceiling_but_no_floor) {
  p().money = 999'990;
  p().change_money(50);
  EXPECT_EQ(p().money, 1'000'000);
  p().change_money(-1'000'020);
  EXPECT_EQ(p().money, -20);
  p().change_money(INT_MIN);
  EXPECT_EQ(p().money, INT_MIN) << "a charge past the int range saturates instead of wrapping";

  p().money = 30;
  EXPECT_FALSE(p().buy_item(31));
  EXPECT_EQ(p().money, 30);
  EXPECT_TRUE(p().buy_item(30));
  EXPECT_EQ(p().money, 0);
}

// Combination 3 reverses the change, 7 keeps the result at 0 or below, and 8 at 0 or above. With 3
// and 8 together the reversal comes first: 5 - 10 = -5, which 8 lifts to 0.
TEST_F(character_rules, justice_under_the_combinations) {
  struct row {
    std::vector<int> combo;
    int start, value, want;
  };
  const row rows[] = {
      {{}, 5, 10, 15}, {{3}, 5, 10, -5}, {{7}, 5, 10, 0}, {{7}, 5, -10, -5}, {{8}, -5, -10, 0}, {{3, 8}, 5, 10, 0},
  };
  for (const row& r : rows) {
    p().combo = r.combo;
    p().justice = r.start;
    p().change_justice(r.value);
    EXPECT_EQ(p().justice, r.want);
  }
}

TEST_F(character_rules, bounty_rules) {
  p().change_reward_money(5);
  EXPECT_EQ(p().reward_money, 5);
  p().change_reward_money(-9);
  EXPECT_EQ(p().reward_money, 0);
  EXPECT_THAT(life->courses, ElementsAre(7, 7)) << "every change asks for the bounty tutorial; the screen shows it once";

  p().this_deskills = {21};
  p().change_reward_money(2);
  EXPECT_EQ(p().reward_money, 3);
  EXPECT_THAT(log_lines(), ElementsAre("<color=#87B549>#触发流落皇室效果#:悬赏+1</color>"));

  p().combo = {1};
  p().change_reward_money(4);
  EXPECT_EQ(p().reward_money, 0);

  // Trait 21 and combination 1 are still set, yet neither acts: membership is handled first. A
  // rise of 5 is paid from shanhaisi_gongji, 20 to 15, a fall is ignored, and the bounty stays 2.
  p().team = game::team(team_type::shanhai);
  p().team.shanhaisi_gongji = 20;
  p().reward_money = 2;
  p().change_reward_money(5);
  EXPECT_EQ(p().team.shanhaisi_gongji, 15);
  p().change_reward_money(-5);
  EXPECT_EQ(p().team.shanhaisi_gongji, 15);
  EXPECT_EQ(p().reward_money, 2);
}

TEST_F(character_rules, intelligence_follows_power_or_body_art_under_their_traits) {
  p().change_intelligence(4);
  EXPECT_EQ(p().intelligence, 4);
  // Under trait 66 direct changes are ignored, and a gain in power replaces the value with a
  // twentieth of it: 60 / 20 = 3.
  p().this_deskills = {66};
  p().change_intelligence(4);
  EXPECT_EQ(p().intelligence, 4);
  p().element_add(60, element::fire);
  EXPECT_EQ(p().intelligence, 3);
}

// Truncation is toward zero, so 10.5 becomes 10 and -10.5 becomes -10. Scaling also ignores the
// realm cap: 150 stands at rank 1, where gains stop at 100.
TEST_F(character_rules, scaling_power_truncates_and_saturates) {
  p().gold = 7;
  p().wood = -7;
  p().water = 100;
  p().strength_change_bili(1.5f);
  EXPECT_EQ(p().gold, 10);
  EXPECT_EQ(p().wood, -10);
  EXPECT_EQ(p().water, 150);
  EXPECT_EQ(p().strength, 150);

  p().wood = 3;
  p().strength_change_bili(std::numeric_limits<float>::infinity());
  EXPECT_EQ(p().gold, INT_MAX);
  EXPECT_EQ(p().fire, 0) << "0 times infinity is NaN, which becomes 0";
  EXPECT_EQ(p().strength, INT_MAX) << "the sum is taken in 64 bits, then clamped";
  p().gold = -1;
  p().strength_change_bili(std::numeric_limits<float>::infinity());
  EXPECT_EQ(p().gold, INT_MIN);
}

TEST_F(character_rules, spreading_power_over_the_other_elements) {
  // Three draws serve four elements: 4, 3 and 1 are used, and ground gets 10 - 8 = 2.
  engine::random::script_ints({4, 3, 1});
  p().random_other_element_value(element::water, 10);
  EXPECT_EQ(p().gold, 4);
  EXPECT_EQ(p().wood, 3);
  EXPECT_EQ(p().water, 0);
  EXPECT_EQ(p().fire, 1);
  EXPECT_EQ(p().ground, 2) << "the last element set takes what remains";
  EXPECT_EQ(p().strength, 0) << "power is not recomputed";
}

// A positive number adds a kind and a negative one removes it. Only additions are passed on, so
// the partners keep 3 after the player loses it.
TEST_F(character_rules, learnable_body_art_kinds_spread_to_the_first_partner_and_the_spouse) {
  auto first = std::make_shared<game::npc>();
  first->id = 1;
  auto wife = std::make_shared<game::npc>();
  wife->id = 4;
  wife->is_wife = true;
  auto other = std::make_shared<game::npc>();
  other->id = 2;
  life->partners = {first, wife, other};
  p().change_can_study_skill_pool(3);
  p().change_can_study_skill_pool(5);
  p().change_can_study_skill_pool(-3);
  EXPECT_THAT(p().can_study_body_art_skill, ElementsAre(5));
  EXPECT_THAT(first->can_study_body_art_skill, ElementsAre(3, 5));
  EXPECT_THAT(wife->can_study_body_art_skill, ElementsAre(3, 5));
  EXPECT_THAT(other->can_study_body_art_skill, IsEmpty());
  EXPECT_EQ(p().return_body_art_skill_type(), "刀");
  EXPECT_EQ(first->return_body_art_skill_type(), "枪,刀");
}

// An unknown race still gets words, including the default name for power. _name() returns the name
// wrapped in colour markup for display, not the text that was set.
TEST_F(character_rules, words_by_race) {
  p().this_race = game::race::ghost;
  EXPECT_EQ(p().get_race_string(), "鬼");
  EXPECT_EQ(p().get_power_name(), "阴力");
  p().this_race = game::race::sprite;
  EXPECT_EQ(p().get_power_name(), "妖力");
  p().this_race = static_cast<game::race>(42);
  EXPECT_EQ(p().get_race_string(), "未知");
  EXPECT_EQ(p().get_power_name(), "灵力");
  p()._name("青禾客");
  EXPECT_EQ(p()._name(), "<color=#0098b2>青禾客</color>");
}

}  // namespace
