/*
 * Checks the seeding of a life's body art techniques by extra_body_art_skill_start, which fills
 * three parallel lists in sp(): techniques, their books and the pool of book ids. The helpers
 * rule_of and prices_of restate the permitted values as tables, so a seeded run can be checked
 * against ranges and a scripted run against exact results. Scripted draws live in engine::random
 * outside the fixture, so tear-down has to clear them. The remaining tests cover the rounding of
 * factors, syllable lists that are too poor, copies handed to the player and a save that is loaded
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "world_fixture.hpp"
#include "engine/random.hpp"
#include "world/catalogue.hpp"
#include "world/extra_body_art.hpp"
#include "world/item.hpp"
#include "world/json/json.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

using game::item;
using game::skill;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using world_test::world_fixture;

namespace {

struct body_art_techniques : world_fixture {
  void TearDown() override {
    // A script left in place would feed its numbers to whichever test runs next.
    engine::random::clear_script();
    world_fixture::TearDown();
  }

  std::vector<std::string> syllables() const {
    // The asset is parsed on every call, so a test that swaps the text in the pack gets the new
    // syllables.
    return game::catalogue::records<std::string>(pack->body_art_gongfa_textasset);
  }

  // Whether text is two syllables from different places of the list.
  bool joins_two_syllables(const std::string& text) const {
    // Syllables may differ in byte length, so the text cannot be cut at a fixed place; joining
    // every ordered pair avoids that. Positions are compared, not texts, so two equal syllables at
    // different places would count as a pair.
    const auto s = syllables();
    for (std::size_t a = 0; a < s.size(); ++a) {
      for (std::size_t b = 0; b < s.size(); ++b) {
        if (a != b && s.at(a) + s.at(b) == text) return true;
      }
    }
    return false;
  }
};

// The bounds of the factor and the second values that a kind may draw at a rank.
struct value_rule {
  // Both bounds are raw values before rounding. The extras stay empty for a kind without a second
  // value.
  float low;
  float high;
  std::set<int> extras;
};

// The upper end is left out: span(2, 5) holds 2, 3 and 4.
std::set<int> span(int low, int high) {
  std::set<int> values;
  for (int v = low; v < high; ++v) values.insert(v);
  return values;
}

value_rule rule_of(int kind, int rank) {
  // Ranks run from 1 to 5. Any other rank makes the at() calls below throw instead of reading past
  // a table.
  const auto r = static_cast<std::size_t>(rank - 1);
  const auto bounds_of = [r](std::vector<float> lows, std::vector<float> highs) {
    return std::pair{lows.at(r), highs.at(r)};
  };
  // These bounds serve kinds 0, 2, 4, 6 and 7; the three lines below replace them for kinds 1, 3
  // and 5.
  std::pair<float, float> factor = bounds_of({0.7f, 0.9f, 1.1f, 1.4f, 1.7f}, {0.9f, 1.1f, 1.4f, 1.7f, 2.0f});
  if (kind == 1) factor = bounds_of({0.25f, 0.3f, 0.35f, 0.4f, 0.45f}, {0.3f, 0.35f, 0.4f, 0.45f, 0.5f});
  if (kind == 3) factor = bounds_of({1.0f, 1.2f, 1.5f, 1.8f, 2.1f}, {1.2f, 1.5f, 1.8f, 2.1f, 2.5f});
  if (kind == 5) factor = bounds_of({0.6f, 0.7f, 0.8f, 0.9f, 1.0f}, {0.7f, 0.8f, 0.9f, 1.0f, 1.1f});
  std::set<int> extras;
  switch (kind) {
    case 0: extras = {std::vector{50, 100, 200, 350, 500}.at(r)}; break;
    case 1: extras = {std::vector{6, 6, 8, 8, 10}.at(r)}; break;
    case 2:
    // Rank 2 gives span(6, 11), so 6 to 10, and rank 3 gives 11 to 15. The formula would let rank
    // 1 start at 1, hence its own range of 2 to 5.
    case 7: extras = rank == 1 ? span(2, 6) : span(5 * rank - 4, 5 * rank + 1); break;
    // Rank 2 allows 12 to 20 and rank 3 allows 22 to 30, so values such as 11 and 21 belong to no
    // rank.
    case 4: extras = rank == 1 ? span(2, 11) : span(10 * rank - 8, 10 * rank + 1); break;
    case 5: extras = {3}; break;
    case 6: extras = {std::vector{2, 2, 3, 3, 4}.at(r)}; break;
    default: break;
  }
  return {factor.first, factor.second, extras};
}

// The prices a book of that rank may cost.
std::set<int> prices_of(int rank) {
  // With the upper ends left out, the prices are 2 to 4, 6 to 8, 10 to 11, 12 to 14 and 16 to 19.
  // The ranges never overlap, so a price fits one rank at most.
  switch (rank) {
    case 1: return span(2, 5);
    case 2: return span(6, 9);
    case 3: return span(10, 12);
    case 4: return span(12, 15);
    default: return span(16, 20);
  }
}

TEST_F(body_art_techniques, a_life_makes_fifteen_techniques_of_each_kind_with_their_books_and_pool) {
  engine::random::seed(1129);
  sp().extra_body_art_skill_start();
  // Eight kinds of fifteen make 120. The size is asserted because the loops below index both lists
  // by id.
  ASSERT_EQ(sp().extra_body_art_skill.size(), 120u);
  ASSERT_EQ(sp().extra_body_art_item.size(), 120u);
  std::vector<int> all_ids(120);
  for (int i = 0; i < 120; ++i) all_ids.at(static_cast<std::size_t>(i)) = 1000 + i;
  EXPECT_EQ(sp().extra_body_art_item_pool, all_ids);

  for (int kind = 0; kind < 8; ++kind) {
    const std::string weapon = skill::get_body_art_skill_main_key(kind);
    std::map<int, int> ranks;
    std::set<std::string> names;
    for (int i = 0; i < 15; ++i) {
      // Ids run kind by kind: kind 2 with i = 4 is 1034, found at index 34 of both lists.
      const int id = 1000 + 15 * kind + i;
      const skill& t = *sp().extra_body_art_skill.at(static_cast<std::size_t>(id - 1000));
      const item& book = *sp().extra_body_art_item.at(static_cast<std::size_t>(id - 1000));
      SCOPED_TRACE(id);
      const std::string name = t.name.value();
      const int rank = static_cast<int>(book.rank);
      ++ranks[rank];
      names.insert(name);

      EXPECT_EQ(t.id, id);
      // The subtraction on the next line is unsigned, so a name shorter than the weapon word would
      // wrap around; the test has to stop here in that case.
      ASSERT_GE(name.size(), weapon.size());
      EXPECT_EQ(name.substr(name.size() - weapon.size()), weapon);
      EXPECT_TRUE(joins_two_syllables(name.substr(0, name.size() - weapon.size()))) << name;
      EXPECT_EQ(t.level, 1);
      EXPECT_THAT(t.level_up_exp, IsEmpty());
      EXPECT_EQ(t.target_type, skill::target_types::enemy);
      EXPECT_EQ(t.pain_type, skill::pain_types::body_art);
      EXPECT_EQ(t.skill_type, skill::skill_types::pain);
      EXPECT_EQ(t.skill_small_type, kind);

      const value_rule rule = rule_of(kind, rank);
      // Kind 3 has a factor and no second value, so at(1) may be read for the other kinds alone.
      ASSERT_EQ(t.skill_values.size(), kind == 3 ? 1u : 2u);
      const float factor = t.skill_values.at(0);
      EXPECT_FLOAT_EQ(factor * 10.0f, std::round(factor * 10.0f)) << "one decimal";
      // The bounds are rounded like the factor itself, since rounding can carry a draw beyond the
      // raw bound: kind 1 at rank 2 goes up to 0.35, which is stored as 0.4.
      EXPECT_GE(factor, game::round_body_art_factor(rule.low));
      EXPECT_LE(factor, game::round_body_art_factor(rule.high));
      if (kind != 3) {
        EXPECT_TRUE(rule.extras.count(static_cast<int>(t.skill_values.at(1)))) << t.skill_values.at(1);
      }

      EXPECT_EQ(book.id, id);
      EXPECT_EQ(book.name, t.name);
      EXPECT_EQ(book.info, t.info);
      EXPECT_EQ(book.use_info, "习得《" + name + "》");
      EXPECT_EQ(book.item_Type, game::item_type::gongfa);
      EXPECT_EQ(book.gongfa_type, 1);
      EXPECT_EQ(book.gongfa_small_type, kind);
      EXPECT_EQ(book.num, 0);
      EXPECT_TRUE(book.can_use && book.can_thief && book.can_fuzhi);
      EXPECT_TRUE(prices_of(rank).count(book.price)) << book.price;

      const std::string percent = game::f0_text(factor * 100.0f);
      const std::string opening = "一本名为" + name + "的功法,";
      if (kind == 3) {
        EXPECT_EQ(t.info, opening + "可以造成自身体术攻击" + percent + "%的体术攻击伤害");
      } else if (kind == 6) {
        EXPECT_EQ(t.info, opening + "可以对" + game::general_float_text(t.skill_values.at(1)) + "个敌人造成自身体术攻击" +
                              percent + "%的体术攻击伤害");
      } else {
        // The other kinds add wording of their own after this part, so just the beginning is
        // compared.
        EXPECT_THAT(t.info.value(), ::testing::StartsWith(opening + "可以造成自身体术攻击" + percent + "%的体术攻击伤害"));
      }
      if (kind == 1 && rank == 1) {
        EXPECT_FLOAT_EQ(factor, 0.3f) << "every draw from 0.25 to 0.3 comes to 0.3";
        EXPECT_EQ(t.info, opening + "可以造成自身体术攻击30%的体术攻击伤害,连击6次。");
      }
    }
    // The map is sorted by rank, which gives ElementsAre a fixed order. The shares are the same
    // for every kind: 5 + 4 + 3 + 2 + 1 = 15.
    EXPECT_THAT(ranks, ElementsAre(std::pair{1, 5}, std::pair{2, 4}, std::pair{3, 3}, std::pair{4, 2}, std::pair{5, 1}))
        << "kind " << kind;
    EXPECT_EQ(names.size(), 15u) << "kind " << kind;
  }
}

TEST_F(body_art_techniques, names_redraw_a_repeated_syllable_and_a_repeated_name_then_each_technique_draws_in_order) {
  const auto s = syllables();
  // Kind 0: a syllable drawn twice is drawn again; a name already given is drawn anew, both parts.
  std::vector<int> script = {0, 0, 1, 0, 1, 2, 3};
  // The opening numbers read 0, 0 and then 1 for the first name, 0, 1 as a name already taken, and
  // 2, 3 for the second name. From there each pair is new: i = 2 draws 4 and 5, and i = 14 draws
  // 16 and 17.
  for (int i = 2; i < 15; ++i) script.insert(script.end(), {i + 2, i + 3});
  for (int kind = 1; kind < 8; ++kind) {
    // Within a kind the pairs differ, so no redraw shifts the script. The same pairs may serve
    // every kind because repeats count within one kind.
    for (int i = 0; i < 15; ++i) script.insert(script.end(), {i, i + 1});
  }
  // The first technique: the last entry of the ranks (rank 5), the factor's draw, then its price.
  script.insert(script.end(), {14, 17});
  // The names of all eight kinds are drawn before any technique's own values, so 14 and 17 must
  // stand at the very end of the script.
  engine::random::script_ints(script);
  engine::random::script_floats({0.0f});
  sp().extra_body_art_skill_start();

  const auto& first = *sp().extra_body_art_skill.at(0);
  EXPECT_EQ(first.name, s.at(0) + s.at(1) + "剑");
  EXPECT_EQ(sp().extra_body_art_skill.at(1)->name, s.at(2) + s.at(3) + "剑");
  EXPECT_EQ(sp().extra_body_art_skill.at(15)->name, s.at(0) + s.at(1) + "拳") << "names repeat across kinds";
  // A float draw of 0 lands on the lower bound, 1.7 for kind 0 at rank 5, and 500 is the second
  // value for that rank.
  EXPECT_THAT(first.skill_values, ElementsAre(1.7f, 500.0f));
  EXPECT_EQ(first.info, "一本名为" + *first.name + "的功法,可以造成自身体术攻击170%的体术攻击伤害和500*最高等级境界的真实伤害。");
  EXPECT_EQ(sp().extra_body_art_item.at(0)->rank, game::item_rank::red);
  EXPECT_EQ(sp().extra_body_art_item.at(0)->price, 17);
}

TEST_F(body_art_techniques, factors_round_their_shortest_text_to_one_decimal_halves_up) {
  // The float nearest to 0.35 lies slightly below it, so rounding the binary value would give 0.3;
  // its shortest text "0.35" rounds up to 0.4. In 0.96 and 9.96 the rounding carries into the
  // whole part.
  for (const auto& [value, rounded] : {std::pair{0.35f, 0.4f}, {0.25f, 0.3f}, {0.3f, 0.3f}, {0.34999f, 0.3f},
                                       {1.45f, 1.5f}, {0.96f, 1.0f}, {9.96f, 10.0f}, {2.0f, 2.0f}, {1.7f, 1.7f}}) {
    EXPECT_EQ(game::round_body_art_factor(value), rounded) << value;
  }
}

TEST_F(body_art_techniques, syllables_that_cannot_name_fifteen_per_kind_stop_the_seeding_with_a_clear_error) {
  // No syllables, one syllable three times, and four different ones, which join into 4 * 3 = 12
  // names where a kind needs 15.
  for (const char* asset : {R"([])", R"(["青", "青", "青"])", R"(["青", "玄", "赤", "白"])"}) {
    pack->body_art_gongfa_textasset = asset;
    // The exception is caught by hand so that its message can be checked for the asset's file
    // name.
    try {
      sp().extra_body_art_skill_start();
      ADD_FAILURE() << asset << " seeded a life";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("body_art_gongfa.json")) << asset;
    }
    // The fault must be found before anything is stored, so a failed seeding leaves no half-filled
    // lists.
    EXPECT_THAT(sp().extra_body_art_skill, IsEmpty()) << asset;
    EXPECT_THAT(sp().extra_body_art_item_pool, IsEmpty()) << asset;
  }
  // Five syllables join into twenty names: enough.
  pack->body_art_gongfa_textasset = R"(["青", "玄", "赤", "白", "紫"])";
  EXPECT_EQ(game::body_art_syllable_fault(syllables()), std::nullopt);
  sp().extra_body_art_skill_start();
  EXPECT_EQ(sp().extra_body_art_skill.size(), 120u);
}

TEST_F(body_art_techniques, a_technique_learnt_never_levels_and_a_book_handed_out_is_a_copy) {
  sp().extra_body_art_skill_start();
  p().this_deskills = {52};
  skill::add_skill(p(), 1042, 1);
  const auto learnt = skill::get_player_skill_by_id(p(), 1042);
  ASSERT_NE(learnt, nullptr);
  // The player gets a copy, so what happens to the learnt technique cannot alter the world's one
  // at index 42.
  EXPECT_NE(learnt, sp().extra_body_art_skill.at(42));
  learnt->add_exp(1000, p());
  EXPECT_EQ(learnt->level, 1);
  // Experience is dropped altogether, not saved up: 1000 points leave both the level and the
  // counter as they were.
  EXPECT_EQ(learnt->exp, 0);

  item::add_item_to_bag(p(), 1042, game::item_type::gongfa, 2);
  ASSERT_EQ(p().bag.size(), 1u);
  EXPECT_NE(p().bag.at(0), sp().extra_body_art_item.at(42));
  EXPECT_EQ(p().bag.at(0)->name, sp().extra_body_art_item.at(42)->name);
  EXPECT_EQ(sp().extra_body_art_item.at(42)->num, 0) << "the world's book keeps its count";
  // The last book is 1119, so 1120 is the first id past the end.
  EXPECT_THROW(item::copy_extra_body_art_book(1120), std::out_of_range);
}

TEST_F(body_art_techniques, a_saved_life_comes_back_with_the_same_techniques_books_and_pool) {
  sp().extra_body_art_skill_start();
  // Dropping one id makes the pool differ from a freshly seeded one, so the 119 below proves that
  // the pool was loaded and not built anew.
  sp().extra_body_art_item_pool.erase(sp().extra_body_art_item_pool.begin() + 7);
  const std::string saved = game::json::to_text(sp());
  const auto loaded = game::json::from_text<game::special_value>(saved);
  // Writing the loaded life out again compares everything that is saved in one step, whatever the
  // type of the field.
  EXPECT_EQ(game::json::to_text(loaded), saved);
  EXPECT_EQ(loaded.extra_body_art_skill.at(42)->name, sp().extra_body_art_skill.at(42)->name);
  EXPECT_EQ(loaded.extra_body_art_item_pool.size(), 119u);
}

}  // namespace
