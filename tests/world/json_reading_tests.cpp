/*
 * Checks how JSON text becomes records, and which text is refused with a read_error. from_text
 * builds a new value, while fill_from_text changes an existing one, so tests of the latter set
 * members first and look at what survives. Some tests also send values through to_text and back to
 * show that nothing is lost. Tests of error messages call ADD_FAILURE after the read, so a text
 * that is wrongly accepted fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "tests/world/json_test_records.hpp"

namespace json_test {
namespace {

using game::json::fill_from_text;
using game::json::from_text;
using game::json::read_error;
using game::json::to_text;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(json_reading, members_in_any_order_unknown_skipped_missing_keep_defaults) {
  // The unknown members sit before, between and after known ones, and one holds nested values, so
  // skipping has to end exactly where that value ends. can_use and add_way are absent and keep
  // what a new item has.
  const item read = from_text<item>(
      R"({"price":2.5,"unknown":{"deep":[1,{"x":null}]},"name":"青锋剑","id":3,"rank":2,"extra":"x","weight":7})");
  EXPECT_EQ(read.id, 3);
  EXPECT_EQ(read.name, "青锋剑");
  EXPECT_EQ(read.rank, quality::green);
  EXPECT_EQ(read.price, 2.5);
  EXPECT_EQ(read.weight, 7.0f);
  EXPECT_TRUE(read.can_use);
  EXPECT_TRUE(read.add_way.empty());
}

TEST(json_reading, written_record_reads_back_equal) {
  character hero;
  hero.id = 5;
  // The null element must come back as null in its place, not be dropped or turned into an empty
  // realm.
  hero.realms = {std::make_shared<realm>(realm{3, {}}), nullptr};
  hero.held = std::make_shared<item>();
  // The line break and the quotes must be escaped in the text and restored on reading.
  hero.held->name = "玉简\n\"旧\"";
  hero.held->weight = 0.3f;
  hero.held->add_way = {{1, 2}, {3, 4}};
  hero.team = {2, {{0, 2}, {3, 1}}};
  hero.places = {{-4, "幽冥"}};
  hero.counters = {{7, -8}};
  hero.path = {{1, 5}, {-2, 0}};
  hero.born = engine::date_time::from_civil(2024, 5, 1, 10, 20, 30, 1234567, -90);

  // Read in the zone it was written in, so the reading comes back as it was.
  engine::clock::set_source([] { return engine::date_time::from_civil(2024, 5, 1, 0, 0, 0, 0, -90); });
  const character read = from_text<character>(to_text(hero));
  // Cleared before the first ASSERT, because a failing ASSERT leaves the test at once and the
  // fixed clock would stay in place for later tests.
  engine::clock::set_source({});
  EXPECT_EQ(read.id, 5);
  ASSERT_EQ(read.realms.size(), 2u);
  ASSERT_NE(read.realms.at(0), nullptr);
  EXPECT_EQ(read.realms.at(0)->rank, 3);
  EXPECT_EQ(read.realms.at(1), nullptr);
  ASSERT_NE(read.held, nullptr);
  EXPECT_EQ(read.held->name, hero.held->name);
  EXPECT_EQ(read.held->weight, 0.3f);
  EXPECT_EQ(read.held->add_way, hero.held->add_way);
  EXPECT_EQ(read.team.level, 2);
  EXPECT_EQ(read.team.reward, hero.team.reward);
  EXPECT_EQ(read.places, hero.places);
  EXPECT_EQ(read.counters, hero.counters);
  EXPECT_EQ(read.path, hero.path);
  EXPECT_EQ(read.born, hero.born);
  // Comparing the texts also covers written members that have no check of their own above.
  EXPECT_EQ(to_text(read), to_text(hero));
}

// These names belong to the record but are not taken from text, and meeting them is no error. The
// value beside master is still read, so the reader passes over the whole object.
TEST(json_reading, read_only_property_ignored_member_and_back_reference_are_not_read) {
  item target;
  target.name = "剑";
  target.temp_value1 = 4.0f;
  fill_from_text(R"({"_name":"changed","temp_value1":99.5})", target);
  EXPECT_EQ(target.name, "剑");
  EXPECT_EQ(target.temp_value1, 4.0f);

  const realm read = from_text<realm>(R"({"master":{"id":1},"rank":6})");
  EXPECT_EQ(read.rank, 6);
  EXPECT_TRUE(read.master.expired());
}

// Filling appends to a list instead of replacing it, so filling the same target twice would double
// the elements. The added ingredient has no num in the text and gets 0.
TEST(json_reading, filled_lists_keep_their_elements_and_get_the_text_elements_behind) {
  item target;
  target.gift_type = {9};
  target.add_way = {{1, 1}};
  fill_from_text(R"({"gift_type":[1,2],"add_way":[{"id":2}]})", target);
  EXPECT_THAT(target.gift_type, ElementsAre(9, 1, 2));
  EXPECT_THAT(target.add_way, ElementsAre(ingredient{1, 1}, ingredient{2, 0}));
}

// Unlike list elements, map entries are matched by key: 2 is overwritten with 20, 5 is added and 1
// stays. Members that the text leaves out, such as level and the held id, keep their values.
TEST(json_reading, nested_records_and_maps_are_filled_in_place) {
  character target;
  target.team.level = 4;
  target.team.reward = {{1, 1}, {2, 2}};
  target.held = std::make_shared<item>();
  target.held->id = 77;
  // A second pointer to the same item, so the comparison below shows that the item was filled and
  // not replaced by a new one.
  const auto held_before = target.held;
  fill_from_text(R"({"team":{"reward":{"2":20,"5":50}},"held":{"name":"丹"}})", target);
  EXPECT_EQ(target.team.level, 4);
  EXPECT_EQ(target.team.reward, (std::map<int, int>{{1, 1}, {2, 20}, {5, 50}}));
  EXPECT_EQ(target.held, held_before);
  EXPECT_EQ(target.held->id, 77);
  EXPECT_EQ(target.held->name, "丹");
}

// Ownership is not shared on account of equal content: changing the first realm must leave the
// second at rank 4.
TEST(json_reading, equal_objects_in_the_text_come_back_as_separate_objects) {
  const auto realms = from_text<std::vector<std::shared_ptr<realm>>>(R"([{"rank":4},{"rank":4}])");
  ASSERT_EQ(realms.size(), 2u);
  EXPECT_NE(realms.at(0), realms.at(1));
  realms.at(0)->rank = 5;
  EXPECT_EQ(realms.at(1)->rank, 4);
}

TEST(json_reading, integer_maps_and_vector_lists_from_plain_text) {
  using integer_map = std::map<int, int>;
  const integer_map expected_map{{0, 2}, {3, 1}};
  EXPECT_EQ(from_text<integer_map>(R"({"0":2,"3":1})"), expected_map);
  EXPECT_EQ(from_text<std::vector<game::vector2_int>>(R"([{"x":1,"y":5}])"),
            (std::vector<game::vector2_int>{{1, 5}}));
  // The raw string hands the backslashes to the reader, which has to decode them. The last element
  // is a surrogate pair, two escapes that make one character.
  EXPECT_EQ(from_text<std::vector<std::string>>(R"(["甲","\u4e59","\ud83d\ude00"])"),
            (std::vector<std::string>{"甲", "乙", "😀"}));
}

// A null is not the same as a missing member: a missing one keeps its value, while null clears the
// pointer, map, list or string.
TEST(json_reading, null_empties_what_can_be_empty) {
  character target;
  target.held = std::make_shared<item>();
  target.places = {{1, "a"}};
  target.path = {{1, 1}};
  fill_from_text(R"({"held":null,"places":null,"path":null})", target);
  EXPECT_EQ(target.held, nullptr);
  EXPECT_TRUE(target.places.empty());
  EXPECT_TRUE(target.path.empty());

  item named;
  named.name = "x";
  fill_from_text(R"({"name":null})", named);
  EXPECT_EQ(named.name, "");
}

// Numbers, booleans, dates and records held by value have no empty state, so null is refused
// instead of being read as zero. The same goes for null as an element of path or counters.
TEST(json_reading, null_where_a_value_is_needed_is_an_error) {
  const char* texts[] = {R"({"id":null})", R"({"team":null})", R"({"path":[null]})", R"({"counters":[null]})",
                         R"({"born":null})"};
  for (const char* text : texts) EXPECT_THROW(from_text<character>(text), read_error) << text;
  EXPECT_THROW(from_text<item>(R"({"can_use":null})"), read_error);
  EXPECT_THROW(from_text<item>(R"({"weight":null})"), read_error);
}

TEST(json_reading, values_of_the_wrong_type_name_where_they_are) {
  struct case_data {
    const char* text;
    const char* message;
  };
  // The place is built from member names and list indices, as in add_way[1].num for the second
  // element. An integer must be written as one: 1e2 is refused although it equals 100. 1e39 is
  // beyond the largest float, about 3.4e38. An error at the top level has no place to name.
  const case_data cases[] = {
      {R"({"id":"3"})", "at id: expected a number, got a string"},
      {R"({"id":1.5})", "at id: expected an integer from -2147483648 to 2147483647, got 1.5"},
      {R"({"id":3000000000})", "at id: expected an integer"},
      {R"({"id":1e2})", "at id: expected an integer"},
      {R"({"can_use":1})", "at can_use: expected true or false, got a number"},
      {R"({"name":5})", "at name: expected a string, got a number"},
      {R"({"gift_type":{}})", "at gift_type: expected an array, got an object"},
      {R"({"gift_type":[1,"2"]})", "at gift_type[1]: expected a number"},
      {R"({"add_way":[{"id":1},{"num":true}]})", "at add_way[1].num: expected a number"},
      {R"({"rank":"green"})", "at rank: expected a number"},
      {R"({"weight":"heavy"})", "at weight: expected a number, got a string"},
      {R"({"weight":1e39})", "at weight: expected a number that fits a float"},
      {R"([])", "does not fit: expected an object, got an array"},
  };
  for (const auto& [text, message] : cases) {
    try {
      from_text<item>(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const read_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(message)) << text;
    }
  }
}

// JSON keys are strings, so integer keys are parsed from text, and the whole key must be the
// number: a leading space or an empty key is refused. The key joins the place as it stands, so
// team.reward.1.5 means the one key "1.5".
TEST(json_reading, map_keys_must_be_integers) {
  struct case_data {
    const char* text;
    const char* message;
  };
  const case_data cases[] = {
      {R"({"team":{"reward":{"a":1}}})", "at team.reward.a: expected an integer"},
      {R"({"team":{"reward":{"1.5":1}}})", "at team.reward.1.5: expected an integer"},
      {R"({"team":{"reward":{" 1":1}}})", "expected an integer"},
      {R"({"team":{"reward":{"":1}}})", "expected an integer"},
      {R"({"places":{"1":2}})", "at places.1: expected a string"},
  };
  for (const auto& [text, message] : cases) {
    try {
      from_text<character>(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const read_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(message)) << text;
    }
  }
}

TEST(json_reading, malformed_text_is_an_error) {
  // In order: no value, an unclosed object, a trailing comma, a missing comma, text after the
  // value, single quotes, half a surrogate pair, a byte that is not UTF-8, and a bare NaN.
  const std::string texts[] = {"",
                               "{",
                               R"({"id":1,})",
                               "[1 2]",
                               "{} x",
                               R"({'id':1})",
                               R"("\ud800")",
                               "\"\xff\"",
                               "NaN"};
  for (const std::string& text : texts) {
    EXPECT_THROW(from_text<std::vector<int>>(text), read_error) << text;
  }
}

TEST(json_reading, text_nested_deeper_than_any_record_is_refused_before_reading) {
  // The brackets balance, so depth is the only reason to refuse this text. Recursing once for each
  // bracket could exhaust the stack at this depth, and the limit gives a read_error instead.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  try {
    from_text<std::vector<int>>(deep);
    ADD_FAILURE() << "no error for deep nesting";
  } catch (const read_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("deeper than"));
  }
}

TEST(json_reading, floats_and_doubles_come_back_bit_for_bit) {
  // A fixed seed gives the same bit patterns on each run, so a failure can be repeated.
  std::mt19937 bits(20240501);
  for (int round = 0; round < 20000; ++round) {
    const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    const auto wide = std::bit_cast<double>((static_cast<std::uint64_t>(bits()) << 32) | bits());
    // NaN has many bit patterns and its text form does not tell them apart, so it cannot come back
    // bit for bit.
    if (std::isnan(single) || std::isnan(wide)) continue;
    // Comparing bits is stricter than comparing values: 0.0 and -0.0 are equal as numbers but
    // differ here.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(from_text<float>(to_text(single))), std::bit_cast<std::uint32_t>(single))
        << to_text(single);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(from_text<double>(to_text(wide))), std::bit_cast<std::uint64_t>(wide))
        << to_text(wide);
  }
  // NaN and the infinities are read from quoted strings, as JSON numbers have no form for them.
  EXPECT_TRUE(std::isnan(from_text<float>(R"("NaN")")));
  EXPECT_EQ(from_text<double>(R"("-Infinity")"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(from_text<float>("3"), 3.0f);
  EXPECT_EQ(from_text<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // A double cannot hold this value exactly, so large integers must not pass through one on the
  // way.
  EXPECT_EQ(from_text<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
}

// Members are gathered first and then handed to the constructor, so their order in the text does
// not matter and absent ones arrive empty. levels follows the count of money: two entries give 2,
// none gives 0, one gives 1. It is not among the members written back.
TEST(json_reading, record_without_parameterless_constructor_is_built_through_its_constructor) {
  const auto level = from_text<rebirth_level>(R"({"info":["一","二"],"money":[5,6],"name":"轮回","extra":1})");
  EXPECT_EQ(level.name, "轮回");
  EXPECT_THAT(level.money, ElementsAre(5, 6));
  EXPECT_EQ(level.levels, 2);
  EXPECT_THAT(level.info, ElementsAre("一", "二"));

  const auto bare = from_text<rebirth_level>(R"({"info":["一"]})");
  EXPECT_EQ(bare.name, "");
  EXPECT_EQ(bare.levels, 0);

  const auto shared = from_text<std::vector<std::shared_ptr<rebirth_level>>>(R"([{"money":[1]},null])");
  ASSERT_EQ(shared.size(), 2u);
  ASSERT_NE(shared.at(0), nullptr);
  EXPECT_EQ(shared.at(0)->levels, 1);
  EXPECT_EQ(shared.at(1), nullptr);

  EXPECT_EQ(to_text(level), R"({"name":"轮回","money":[5,6],"info":["一","二"]})");
  try {
    from_text<rebirth_level>(R"({"money":["x"]})");
    ADD_FAILURE() << "no error for a bad constructor argument";
  } catch (const read_error& error) {
    // The place of an error is also kept for values that are on their way to a constructor.
    EXPECT_THAT(error.what(), HasSubstr("at money[0]: expected a number"));
  }
}

// In the text, base and derived members stand side by side in one flat object.
TEST(json_reading, base_members_are_read_into_the_derived_record) {
  const auto stranger = from_text<wanderer>(R"({"nature":3,"name":"无名","id":12})");
  EXPECT_EQ(stranger.id, 12);
  EXPECT_EQ(stranger.name, "无名");
  EXPECT_EQ(stranger.nature, 3);
}

}  // namespace
}  // namespace json_test

namespace json_test {
namespace {

TEST(json_reading, every_value_is_checked_whether_read_or_skipped) {
  // Skipping a member does not excuse its value: a misspelt true, a point with no digit after it,
  // a leading zero, a lone minus and an unknown escape are errors even under an unknown name. So
  // is anything but white space after the first value.
  const std::string texts[] = {"3 x", "true false", R"("a" "b")", R"({"id":1,"unknown":tru})",
                               R"({"unknown":[1.]})", R"({"unknown":01})", R"({"unknown":-})", R"({"unknown":"\x"})",
                               R"({"id":1} ])"};
  for (const std::string& text : texts) EXPECT_THROW(from_text<item>(text), read_error) << text;
  EXPECT_EQ(from_text<int>(" 7 \n"), 7);
  // The counterpart to the texts above: valid but unusual values under an unknown name are skipped
  // without complaint.
  EXPECT_EQ(from_text<item>(R"( {"id":4, "unknown":[-0.5e-3, {"a":[]}, "\u0000"]} )").id, 4);

  std::string deep;
  // Objects count towards the depth limit as arrays do. The text is well formed, so this also pins
  // the limit below 300 levels.
  for (int level = 0; level < 300; ++level) deep += R"({"held":)";
  deep += "null" + std::string(300, '}');
  try {
    from_text<character>(deep);
    ADD_FAILURE() << "no error for deep objects";
  } catch (const read_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("deeper than"));
  }
}

}  // namespace
}  // namespace json_test
