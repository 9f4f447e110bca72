#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "front/json_writer.hpp"

namespace {

using nlohmann::json;

TEST(json_writer, writes_nested_values_that_parse_back) {
  front::json_writer out;
  out.begin_object().key("a").begin_array().number(1).number(-2).boolean(true).null().end_array();
  out.key("b").begin_object().key("c").string("道").end_object().key("d").begin_array().end_array().end_object();
  EXPECT_EQ(out.text(), R"({"a":[1,-2,true,null],"b":{"c":"道"},"d":[]})");
}

TEST(json_writer, strings_stay_valid_json_whatever_they_hold) {
  struct case_ {
    std::string raw;
    std::string read_back;
  };
  for (auto& c : std::vector<case_>{
           {"引\"号\\", "引\"号\\"},
           {"行\n\t\r", "行\n\t\r"},
           {std::string("\x01\x1f\x00", 3), std::string("\x01\x1f\x00", 3)},
           {"</script>", "</script>"},
           {"a\xff" "b", "a\xEF\xBF\xBD" "b"},            // a byte that starts nothing
           {"\xE9\x81", "\xEF\xBF\xBD\xEF\xBF\xBD"},       // a sequence cut short
           {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},       // an overlong '/'
           {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a lone surrogate
           {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
           {"\xF0\x9F\x80\x84", "\xF0\x9F\x80\x84"},
           {"灵\xE9\"石\n", "灵\xEF\xBF\xBD\"石\n"},  // a sequence cut short by a byte to escape
           {"\xE9", "\xEF\xBF\xBD"},
       }) {
    front::json_writer out;
    out.string(c.raw);
    auto parsed = json::parse(out.text(), nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << out.text();
    EXPECT_EQ(parsed.get<std::string>(), c.read_back);
  }
  // A long text goes out whole, and a broken byte deep inside it is still the one replaced.
  std::string long_line;
  for (int i = 0; i < 40; ++i) long_line += "道法";
  front::json_writer out;
  out.string(long_line + "\xff" + long_line);
  EXPECT_EQ(out.text(), "\"" + long_line + "\xEF\xBF\xBD" + long_line + "\"");
}

TEST(json_writer, a_byte_to_escape_or_replace_is_found_at_every_place_of_a_long_text) {
  // Text is judged eight bytes at a time: each special byte goes at every place across a few
  // words, among ASCII and among three-byte characters.
  struct special {
    std::string raw;
    std::string read_back;
  };
  const std::vector<special> specials = {
      {"\"", "\""}, {"\\", "\\"}, {"\n", "\n"}, {std::string("\x00", 1), std::string("\x00", 1)},
      {"\x1f", "\x1f"}, {"\xff", "\xEF\xBF\xBD"}, {" ", " "}, {"\x7f", "\x7f"},
  };
  for (const std::string filler : {"a", "道"}) {
    std::string text;
    while (text.size() < 30) text += filler;
    for (const special& s : specials) {
      for (std::size_t at = 0; at <= text.size(); ++at) {
        front::json_writer out;
        out.string(text.substr(0, at) + s.raw + text.substr(at));
        const auto parsed = json::parse(out.text(), nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << out.text();
        // A cut through a character leaves broken bytes on both sides, each replaced in turn.
        std::string expected;
        for (const std::string& part : {text.substr(0, at), s.read_back, text.substr(at)}) {
          front::json_writer piece;
          piece.string(part);
          expected += json::parse(piece.text()).get<std::string>();
        }
        EXPECT_EQ(parsed.get<std::string>(), expected) << filler << " with " << s.read_back << " at " << at;
      }
    }
  }
}

TEST(json_writer, floats_come_out_short_and_always_as_numbers) {
  auto text = [](float v) {
    front::json_writer out;
    out.number(v);
    return out.take();
  };
  EXPECT_EQ(text(0.3f), "0.3");
  EXPECT_EQ(text(2.0f), "2");
  EXPECT_EQ(text(-0.125f), "-0.125");
  EXPECT_EQ(text(std::numeric_limits<float>::quiet_NaN()), "0");
  EXPECT_EQ(text(std::numeric_limits<float>::infinity()), "0");
  EXPECT_FALSE(json::parse(text(3.4e38f), nullptr, false).is_discarded());
  front::json_writer big;
  big.number(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(big.text(), "18446744073709551615");
}

}  // namespace
