/*
 * Feeds marked-up strings to parse_rich_text and compares the runs it returns, each a piece of
 * text with its colour, size, bold and italic. The cases are rows of one table behind a
 * parameterised test, so a new case needs only a new row. A tag the parser accepts vanishes from
 * the text, and strip_rich_text is held to the same division between tag and text.
 */
#include <gtest/gtest.h>

#include "front/rich_text.hpp"

namespace {

using front::text_run;

struct rich_case {
  const char* source;
  std::vector<text_run> runs;
};

class rich_text_parsing : public ::testing::TestWithParam<rich_case> {};

TEST_P(rich_text_parsing, splits_into_styled_runs) {
  EXPECT_EQ(front::parse_rich_text(GetParam().source), GetParam().runs) << GetParam().source;
}

// These helpers fill text_run by position: text, colour, size, bold, italic. A nullopt means that
// no tag set that colour or size.
text_run plain(const char* t) { return {t}; }
text_run coloured(const char* t, const char* c) { return {t, c}; }
text_run sized(const char* t, int s) { return {t, std::nullopt, s}; }
text_run bold(const char* t) { return {t, std::nullopt, std::nullopt, true}; }
text_run italic(const char* t) { return {t, std::nullopt, std::nullopt, false, true}; }

// Colours come out as lower-case hex: #f00 doubles its digits to #ff0000, and red gives the same.
// Sizes lose their fraction, 12.5 giving 12, and stop at 400. A refused opening tag opens nothing,
// so in the javascript case it stays as text while the </color> after it is dropped.
INSTANTIATE_TEST_SUITE_P(
    cases, rich_text_parsing,
    ::testing::Values(
        rich_case{"", {}},
        rich_case{"修仙", {plain("修仙")}},
        rich_case{"<color=#FF0000>红</color>字", {coloured("红", "#ff0000"), plain("字")}},
        rich_case{"<color=#f00>短</color>", {coloured("短", "#ff0000")}},
        rich_case{"<color=#11223344>透</color>", {coloured("透", "#11223344")}},
        rich_case{"<color=red>名</color>", {coloured("名", "#ff0000")}},
        rich_case{"<color=\"#00ff00\">引</color>", {coloured("引", "#00ff00")}},
        rich_case{"<size=30>大</size>", {sized("大", 30)}},
        rich_case{"<size= 100>大</size>", {sized("大", 100)}},
        rich_case{"<size=12.5>小</size>", {sized("小", 12)}},
        rich_case{"<size=99999>巨</size>", {sized("巨", 400)}},
        rich_case{"<b>粗</b><i>斜</i>", {bold("粗"), italic("斜")}},
        rich_case{"<b><i>两</i></b>", {{"两", std::nullopt, std::nullopt, true, true}}},
        // Nested tags of one kind: the inner one ends first, the outer one goes on.
        rich_case{"<color=#000000>a<color=#ffffff>b</color>c</color>",
                  {coloured("a", "#000000"), coloured("b", "#ffffff"), coloured("c", "#000000")}},
        // A tag left open lasts to the end; a closing tag with nothing open is dropped.
        rich_case{"<b>未闭", {bold("未闭")}},
        rich_case{"</b>多余", {plain("多余")}},
        rich_case{"行一\n行二", {plain("行一\n行二")}},
        // Anything that is not one of our tags is text, to be shown as it stands.
        rich_case{"<script>alert(1)</script>", {plain("<script>alert(1)</script>")}},
        rich_case{"<color=javascript:x>y</color>", {plain("<color=javascript:x>y")}},
        rich_case{"<color=#12345>z", {plain("<color=#12345>z")}},
        rich_case{"<size=abc>q", {plain("<size=abc>q")}},
        rich_case{"<size=-3>q", {plain("<size=-3>q")}},
        rich_case{"a < b > c", {plain("a < b > c")}},
        rich_case{"<b", {plain("<b")}},
        rich_case{"<img src=x onerror=alert(1)>", {plain("<img src=x onerror=alert(1)>")}}));

TEST(rich_text_strip, leaves_what_a_player_reads) {
  // The spaces between the tagged pieces stay, while the one inside the size tag goes with its
  // tag.
  EXPECT_EQ(front::strip_rich_text("<color=#aa3322>朱砂</color> <size= 20>大字</size> <b>x</b>"), "朱砂 大字 x");
  EXPECT_EQ(front::strip_rich_text("<script>1</script>"), "<script>1</script>");
}

}  // namespace
