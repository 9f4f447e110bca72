/*
 * Checks the exact text that the JSON writer gives for strings, numbers, containers and whole
 * records, mostly through to_text. One test drives text_writer directly, handing the text on in
 * pieces, to show that splitting changes neither the result nor the reported error position. Input
 * that has no valid text must throw: invalid_argument for strings that are not UTF-8, out_of_range
 * for dates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <map>

#include "tests/world/json_test_records.hpp"

namespace json_test {
namespace {

using game::json::to_text;

// Enums are written as their number, so green gives 2. temp_value1 is set to 9 only to show that
// it does not appear, and the computed _name comes last, where it is registered.
TEST(json_writing, record_members_in_declaration_order_compact_with_raw_utf8) {
  item sword;
  sword.id = 3;
  sword.name = "青锋剑";
  sword.rank = quality::green;
  sword.can_use = false;
  sword.weight = 0.1f;
  sword.price = 2.5;
  sword.serial = -9'000'000'000;
  sword.gift_type = {1, 2};
  sword.add_way = {{7, 2}};
  sword.temp_value1 = 9.0f;

  EXPECT_EQ(to_text(sword),
            R"({"id":3,"name":"青锋剑","rank":2,"can_use":false,"weight":0.1,"price":2.5,"serial":-9000000000,)"
            R"("gift_type":[1,2],"add_way":[{"id":7,"num":2}],"_name":"<color=#0098b2>青锋剑</color>"})");
}

TEST(json_writing, strings_escape_quotes_backslashes_and_control_characters) {
  struct case_data {
    std::string text;
    std::string json;
  };
  const case_data cases[] = {
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
      {std::string("\x01\x1f\b\f", 4), R"("\u0001\u001f\b\f")"},
      {"\u2028", R"("\u2028")"},
      {"/<>&'\x7f", "\"/<>&'\x7f\""},
      {"道友😀", "\"道友😀\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(to_text(text), json) << text;
}

// The cases are a byte that never occurs in UTF-8, a three-byte sequence cut short, an overlong
// slash, an encoded surrogate half and a continuation byte with no lead.
TEST(json_writing, text_that_is_not_utf8_is_refused) {
  const std::string broken[] = {"\xff", "\xe4\xb8", "\xc0\xaf", "\xed\xa0\x80", "a\x80"};
  for (const std::string& text : broken) EXPECT_THROW(to_text(text), std::invalid_argument) << text;
}

// A text handed on in pieces while it is written: the pieces and the rest join into the whole
// text, and a string that is not UTF-8 fails it, named by its place in the whole text, in
// whichever piece it falls.
TEST(json_writing, a_text_handed_on_in_pieces_joins_into_the_whole_text) {
  std::map<int, std::string> pages;
  for (int i = 0; i < 50; ++i) pages[i] = "第" + std::to_string(i) + "页";
  const std::string whole = to_text(pages);
  // The whole text is 781 bytes, so sizes 1, 10 and 100 must hand on at least one piece, while
  // 100,000 hands on none and leaves everything to take().
  for (const std::size_t piece : {1u, 10u, 100u, 100'000u}) {
    game::json::text_writer out;
    std::string joined;
    int pieces = 0;
    out.hand_pieces_to(
        [&](std::string&& text) {
          joined += text;
          ++pieces;
        },
        piece);
    game::json::write_value(out, pages);
    joined += out.take();
    EXPECT_EQ(joined, whole) << piece;
    EXPECT_EQ(pieces > 0, piece < whole.size()) << piece;
  }
  std::map<int, std::string> broken = pages;
  broken[40] = "\xff";
  // Both maps agree up to key 40, so the broken string starts where the good one does in whole, at
  // byte 627 counted from 0. With pieces of 10 bytes most of the text is gone by then, so the
  // position must count the bytes already handed on.
  const std::size_t place = whole.find(pages[40]);
  for (const std::size_t piece : {10u, 100'000u}) {
    game::json::text_writer out;
    out.hand_pieces_to([](std::string&&) {}, piece);
    try {
      game::json::write_value(out, broken);
      // take() stands inside the try block too, so the refusal may surface in either call.
      out.take();
      ADD_FAILURE() << "a string that is not UTF-8 was written";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find("at byte " + std::to_string(place)), std::string::npos) << error.what();
    }
  }
}

TEST(json_writing, floats_take_their_shortest_round_trip_text) {
  struct case_data {
    float value;
    const char* json;
  };
  // A whole number keeps ".0", negative zero keeps its sign, and very large or small values switch
  // to an exponent of at least two digits. JSON has no infinity or NaN, so these become quoted
  // strings.
  const case_data cases[] = {
      {1.0f, "1.0"},          {0.1f, "0.1"},           {0.3f, "0.3"},
      {-2.5f, "-2.5"},        {-0.0f, "-0.0"},         {0.0f, "0.0"},
      {1000000.0f, "1000000.0"}, {16777216.0f, "16777216.0"}, {1e20f, "1e+20"},
      {1e-7f, "1e-07"},       {3.4028235e38f, "3.4028235e+38"},
      {std::numeric_limits<float>::infinity(), "\"Infinity\""},
      {std::nanf(""), "\"NaN\""},
  };
  for (const auto& [value, json] : cases) EXPECT_EQ(to_text(value), json) << json;
}

TEST(json_writing, doubles_take_their_shortest_round_trip_text) {
  struct case_data {
    double value;
    const char* json;
  };
  // Widening 0.1f to double exposes the digits that the float form hides, so the shortest text
  // depends on the type being written.
  const case_data cases[] = {
      {1.0, "1.0"}, {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"}, {static_cast<double>(0.1f), "0.10000000149011612"},
      {1e100, "1e+100"}, {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
  };
  for (const auto& [value, json] : cases) EXPECT_EQ(to_text(value), json) << json;
}

TEST(json_writing, integers_are_plain) {
  EXPECT_EQ(to_text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(to_text(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(to_text(std::vector<bool>{true, false}), "[true,false]");
}

// Map keys become quoted strings in the map's numeric order, so -1 precedes 3 although it was
// inserted second. A null pointer is written as null, but the live master is left out. The last
// argument of from_civil is an offset in minutes: 480 gives +08:00.
TEST(json_writing, shared_records_maps_pairs_vectors_and_dates) {
  character hero;
  hero.id = 1;
  hero.realms = {std::make_shared<realm>(), nullptr};
  hero.team.reward = {{3, 2}, {-1, 5}};
  hero.places = {{10, "青云山"}};
  hero.counters = {{4, 9}};
  hero.path = {{1, 5}};
  hero.born = engine::date_time::from_civil(2024, 5, 1, 0, 0, 0, 0, 8 * 60);
  auto self = std::make_shared<character>();
  hero.realms.front()->master = self;

  EXPECT_EQ(to_text(hero),
            R"({"id":1,"realms":[{"rank":1},null],"held":null,"team":{"level":1,"reward":{"-1":5,"3":2}},)"
            R"("places":{"10":"青云山"},"counters":[{"Key":4,"Value":9}],"path":[{"x":1,"y":5}],)"
            R"("born":"2024-05-01T00:00:00+08:00"})");
}

TEST(json_writing, an_object_reached_twice_is_written_twice) {
  auto shared = std::make_shared<realm>();
  shared->rank = 4;
  EXPECT_EQ(to_text(std::vector<std::shared_ptr<realm>>{shared, shared}), R"([{"rank":4},{"rank":4}])");
}

TEST(json_writing, base_members_come_where_the_base_is_declared) {
  wanderer stranger;
  stranger.id = 12;
  stranger.name = "无名";
  stranger.nature = 3;
  EXPECT_EQ(to_text(stranger), R"({"id":12,"name":"无名","nature":3})");
}

TEST(json_writing, a_date_outside_four_digit_years_is_refused) {
  character hero;
  hero.born.ticks = -1;
  EXPECT_THROW(to_text(hero), std::out_of_range);
}

}  // namespace
}  // namespace json_test

namespace json_test {
namespace {

TEST(json_writing, escapes_between_runs_of_plain_text_keep_the_runs_whole) {
  EXPECT_EQ(to_text(std::string("道友\"请\"留步\n\xC2\x85前方\xE2\x80\xA9有\\妖…\xE2\x80\xA6")),
            R"("道友\"请\"留步\n\u0085前方\u2029有\\妖……")");
  EXPECT_EQ(to_text(std::string("\xC2\xA9\xE2\x80\x94")), "\"\xC2\xA9\xE2\x80\x94\"");
}

}  // namespace
}  // namespace json_test
