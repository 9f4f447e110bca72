/*
 * Checks how skills are learnt, gain levels, grant other skills, describe themselves and are dealt
 * out to random enemies. Skills enter a test in two ways: held_skill pushes a made-up one with
 * small round numbers, while add_skill learns one from the real catalogue. From there add_exp
 * spends experience against level_up_exp, and the new level sets values by skill id. A skill with
 * n thresholds has n + 1 levels, and the threshold for leaving level L is at index L - 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "world_fixture.hpp"
#include "engine/random.hpp"
#include "world/skill.hpp"

using game::skill;
using ::testing::ElementsAre;
using ::testing::IsSubsetOf;
using world_test::world_fixture;

namespace {

using skill_rules = world_fixture;

// A learnt skill of the player with its own thresholds and numbers.
std::shared_ptr<skill> held_skill(game::player& p, int id, std::vector<int> thresholds, std::vector<float> values) {
  // The level stays at its default of 1. Nothing looks for a skill of the same id, so repeated
  // calls leave several in the list; use the returned pointer, not a lookup by id.
  auto s = std::make_shared<skill>();
  s->id = id;
  s->level_up_exp = std::move(thresholds);
  s->skill_values = std::move(values);
  p.skill.push_back(s);
  return s;
}

TEST_F(skill_rules, experience_raises_at_most_one_level_per_gain_and_keeps_the_surplus) {
  auto s = held_skill(p(), 90, {10, 20}, {1.0f});
  // 35 passes the threshold of 10 and leaves 25. That would also cover the next threshold of 20,
  // but one call gives one level.
  s->add_exp(35, p());
  EXPECT_EQ(s->level, 2);
  EXPECT_EQ(s->exp, 25);
  // A gain of 0 still tests the threshold, so the surplus is spent now: 25 - 20 = 5. Two
  // thresholds make level 3 the top.
  s->add_exp(0, p());
  EXPECT_EQ(s->level, 3);
  EXPECT_EQ(s->exp, 5);
  // At the top level nothing is gained, but the tutorial is still asked for.
  s->add_exp(100, p());
  EXPECT_EQ(s->exp, 5);
  EXPECT_THAT(life->courses, ElementsAre(6, 6, 6));
}

TEST_F(skill_rules, trait_45_adds_a_fifth_truncated) {
  p().this_deskills = {45};
  // 4 * 1.2 = 4.8 is cut to 4, while 5 and 10 come out even at 6 and 12. The threshold of 100
  // keeps level-ups out of it.
  for (const auto& [gain, expected] : {std::pair{4, 4}, {5, 6}, {10, 12}}) {
    auto s = held_skill(p(), 90, {100}, {1.0f});
    s->add_exp(gain, p());
    EXPECT_EQ(s->exp, expected) << gain;
  }
}

TEST_F(skill_rules, learning_at_a_level_applies_that_levels_cell_only) {
  skill::add_skill(p(), 57, 4);
  const auto seal = skill::get_player_skill_by_id(p(), 57);
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(seal->level, 4);
  EXPECT_FLOAT_EQ(seal->skill_values.at(0), 0.7f);
  // Level 4 writes the value at index 0; index 1 must still hold the catalogue's number.
  EXPECT_FLOAT_EQ(seal->skill_values.at(1), skill::get_skill_by_id(57)->skill_values.at(1));
  // Asking for a lower level of a skill held changes nothing.
  skill::add_skill(p(), 57, 3);
  EXPECT_EQ(seal->level, 4);
  EXPECT_EQ(skill::get_skill_level(p().skill, 57), 4);
  EXPECT_EQ(skill::get_skill_level(p().skill, 58), 0);
}

TEST_F(skill_rules, the_level_table_sets_values_by_id_and_level) {
  struct row {
    int id;
    int level;
    std::vector<float> values;
  };
  // For skill 82 the second value is a tenth of the level, while the first steps up more rarely: 2
  // at level 4, 3 at level 8, 4 at level 10.
  const row rows[] = {
      {90, 2, {0.95f}},          {90, 5, {1.15f}},         {3, 3, {0.4f}},       {13, 3, {2.5f}},
      {51, 5, {225.0f, 1.0f}},   {80, 5, {0.6f, 4.0f, 0.1f}}, {78, 7, {7.0f}},    {82, 4, {2.0f, 0.4f}},
      {82, 8, {3.0f, 0.8f}},     {82, 10, {4.0f, 1.0f}},
  };
  for (const row& r : rows) {
    // Skills 90 and 82 come up in several rows, so a new player is used per row; a skill already
    // held would carry values over from the row before.
    game::player someone;
    skill::add_skill(someone, r.id, r.level);
    const auto learnt = skill::get_player_skill_by_id(someone, r.id);
    ASSERT_EQ(learnt->skill_values.size(), r.values.size()) << r.id;
    for (std::size_t i = 0; i < r.values.size(); ++i) {
      EXPECT_FLOAT_EQ(learnt->skill_values.at(i), r.values.at(i)) << r.id << " level " << r.level << " [" << i << "]";
    }
  }
}

TEST_F(skill_rules, skill_82_levelled_to_9_keeps_the_count_set_at_level_8) {
  skill::add_skill(p(), 82, 8);
  const auto wrath = skill::get_player_skill_by_id(p(), 82);
  // Index 7 is the threshold for leaving level 8. Climbing by experience keeps the same skill
  // object, so the 3 written at level 8 survives while level 9 sets 0.9.
  wrath->add_exp(wrath->level_up_exp.at(7), p());
  EXPECT_EQ(wrath->level, 9);
  EXPECT_FLOAT_EQ(wrath->skill_values.at(0), 3.0f);
  EXPECT_FLOAT_EQ(wrath->skill_values.at(1), 0.9f);
}

TEST_F(skill_rules, a_cell_beyond_the_skills_numbers_is_an_error) {
  // One value is too few for skill 37, whose level 2 writes further along the list.
  auto s = held_skill(p(), 37, {10, 20}, {1.0f});
  EXPECT_THROW(s->add_exp(10, p()), std::out_of_range);
  EXPECT_THROW(skill::add_skill(p(), 999, 1), std::out_of_range);
}

TEST_F(skill_rules, the_second_of_skills_34_and_35_at_level_5_grants_skill_87) {
  skill::add_skill(p(), 35, 5);
  EXPECT_FALSE(skill::Contains(p().skill, 87));
  // Skill 35 came straight to level 5 and 34 gets there by experience, so both ways of reaching
  // the level are covered. Index 3 is the threshold from 4 to 5.
  skill::add_skill(p(), 34, 4);
  const auto yin = skill::get_player_skill_by_id(p(), 34);
  yin->add_exp(yin->level_up_exp.at(3), p());
  EXPECT_EQ(yin->level, 5);
  EXPECT_FLOAT_EQ(yin->skill_values.at(1), 5.0f);
  ASSERT_TRUE(skill::Contains(p().skill, 87));
  EXPECT_EQ(skill::get_skill_level(p().skill, 87), 1);

  // Once held, nothing more is granted.
  game::player other;
  skill::add_skill(other, 87, 2);
  // The pair is completed with 87 already held at level 2: it is neither reset to 1 nor added
  // twice, which leaves three skills.
  skill::add_skill(other, 34, 5);
  skill::add_skill(other, 35, 5);
  EXPECT_EQ(skill::get_skill_level(other.skill, 87), 2);
  EXPECT_EQ(other.skill.size(), 3u);
}

TEST_F(skill_rules, an_element_skill_at_level_5_grants_its_partner_to_the_trait_holder) {
  struct row {
    int reached;
    int granted;
    std::vector<int> traits;
    bool grants;
  };
  // The last two rows must grant nothing: one player has no trait at all, the other has trait 10,
  // which serves skill 63 but not 66.
  const row rows[] = {
      {63, 71, {10}, true}, {64, 70, {7}, true}, {67, 68, {9}, true}, {75, 76, {43}, true},
      {73, 74, {25}, true}, {65, 69, {}, false}, {66, 72, {10}, false},
  };
  for (const row& r : rows) {
    game::player someone;
    someone.this_deskills = r.traits;
    skill::add_skill(someone, r.reached, 5);
    EXPECT_EQ(skill::Contains(someone.skill, r.granted), r.grants) << r.reached;
    if (r.grants) {
      EXPECT_EQ(skill::get_skill_level(someone.skill, r.granted), 1) << r.reached;
    }
  }
}

TEST_F(skill_rules, trait_52_learns_every_catalogue_skill_at_its_top_level) {
  p().this_deskills = {52};
  skill::add_skill(p(), 90, 1);
  const auto learnt = skill::get_player_skill_by_id(p(), 90);
  // Level 1 was asked for, yet the trait overrides it with the top level, one more than the number
  // of thresholds.
  EXPECT_EQ(learnt->level, static_cast<int>(learnt->level_up_exp.size()) + 1);
}

TEST_F(skill_rules, a_description_fills_its_numbers_as_plain_numbers_or_percentages) {
  skill::add_skill(p(), 51, 2);
  auto ghost = skill::get_player_skill_by_id(p(), 51);
  // A short template makes the check independent of the catalogue's wording. The first number
  // prints plain and the second as a percentage; value2 has no number behind it and stays as
  // written.
  ghost->info = "value0/value1/value2";
  EXPECT_EQ(ghost->get_skill_info(), "180/40%/value2");

  skill::add_skill(p(), 90, 2);
  skill::get_player_skill_by_id(p(), 90)->info = "造成value0的伤害";
  EXPECT_EQ(skill::get_player_skill_by_id(p(), 90)->get_skill_info(), "造成95%的伤害");

  skill::add_skill(p(), 28, 2);
  skill::get_player_skill_by_id(p(), 28)->info = "value0";
  EXPECT_EQ(skill::get_player_skill_by_id(p(), 28)->get_skill_info(), "7%");

  skill::add_skill(p(), 34, 5);
  skill::get_player_skill_by_id(p(), 34)->info = "value0 value1";
  // Learnt straight at level 5: value0 keeps its catalogue number, value1 is level 5's.
  EXPECT_EQ(skill::get_player_skill_by_id(p(), 34)->get_skill_info(), "35% 5");
  EXPECT_EQ(skill().get_skill_info(), "");
}

TEST_F(skill_rules, kind_words_and_weapon_words) {
  skill s;
  EXPECT_EQ(s.get_skill_type_name(), "伤害");
  s.skill_type = skill::skill_types::gain;
  EXPECT_EQ(s.get_skill_type_name(), "增益");
  s.skill_type = static_cast<skill::skill_types>(9);
  EXPECT_EQ(s.get_skill_type_name(), "无");
  EXPECT_EQ(skill::get_body_art_skill_main_key(7), "锤");
  EXPECT_EQ(skill::get_body_art_skill_main_key(0), "剑");
}

TEST_F(skill_rules, lists_of_skills_are_learnt_in_order_and_forgotten_by_id) {
  game::player someone;
  skill::add_skills(someone, std::vector<int>{10, 11});
  // Pairs are (id, level). Skill 10 is already held, so it is raised to 2 in its old place at the
  // front.
  skill::add_skills(someone, std::vector<game::vector2_int>{{12, 3}, {10, 2}});
  std::vector<std::pair<int, int>> held;
  for (const auto& s : someone.skill) held.emplace_back(s->id, s->level);
  EXPECT_THAT(held, ElementsAre(std::pair{10, 2}, std::pair{11, 1}, std::pair{12, 3}));
  skill::remove_skill(someone.skill, 11);
  // Forgetting a skill that is no longer held does nothing.
  skill::remove_skill(someone.skill, 11);
  EXPECT_EQ(someone.skill.size(), 2u);
  EXPECT_EQ(skill::get_player_skill_by_id(someone, 11), nullptr);
}

// A made-up enemy of rank 5, a sprite of fire.
std::shared_ptr<game::player> fiery_sprite() {
  auto enemy = game::player::creat_player();
  enemy->id = -11;
  enemy->this_race = game::race::sprite;
  enemy->change_jingjie(game::team_type::none, 5);
  enemy->fire = 300;
  // Strength is worked out last, after the realm and the fire it depends on.
  enemy->get_strength();
  return enemy;
}

TEST_F(skill_rules, random_enemy_skills_come_from_what_suits_its_realm_race_and_element) {
  // Element draw, four draws, then per draw an index and a level.
  engine::random::script_ints({0, 4, 2, 1, 3, 1, 0, 1, 3, 1});
  auto enemy = fiery_sprite();
  skill::set_random_skill(*enemy);
  std::vector<int> ids;
  for (const auto& s : enemy->skill) ids.push_back(s->id);
  // Skills 1 and 2 come first. The drawn ones are picked by index from 4, 5, 19, 45, 79, 6, 63,
  // 71, and a picked skill leaves the list: index 2 is 19, index 3 of the rest is 79, index 0 is
  // 4, and index 3 of what then remains is 63.
  EXPECT_THAT(ids, ElementsAre(1, 2, 19, 79, 4, 63));

  const std::vector<int> suitable = {4, 5, 19, 45, 79, 6, 63, 71};
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    engine::random::seed(seed);
    auto drawn = fiery_sprite();
    skill::set_random_skill(*drawn);
    std::vector<int> got;
    // Starts at 2 to skip the two skills placed before the drawn ones.
    for (std::size_t i = 2; i < drawn->skill.size(); ++i) {
      got.push_back(drawn->skill.at(i)->id);
      EXPECT_GE(drawn->skill.at(i)->level, 1);
      EXPECT_LE(drawn->skill.at(i)->level, static_cast<int>(drawn->skill.at(i)->level_up_exp.size()) + 1);
    }
    EXPECT_THAT(got, IsSubsetOf(suitable));
    // A set drops repeats, so equal sizes mean that no skill was drawn twice.
    EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), got.size());
    EXPECT_GE(got.size(), 1u);
    EXPECT_LE(got.size(), 4u);
  }
}

}  // namespace
