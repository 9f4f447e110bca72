#include <gtest/gtest.h>

#include <string_view>

#include "engine/utf8.hpp"

namespace {

TEST(utf8, well_formed_sequences_give_their_length_and_code_point) {
  struct sequence_case {
    std::string_view text;
    std::size_t length;
    char32_t code;
  };
  for (const sequence_case c : {sequence_case{"A", 1, U'A'}, sequence_case{"\xC2\x85", 2, 0x85},
                                sequence_case{"青", 3, U'青'}, sequence_case{"\xEF\xBF\xBD", 3, 0xFFFD},
                                sequence_case{"\xF0\x9F\x98\x80", 4, 0x1F600},
                                sequence_case{"\xF4\x8F\xBF\xBF", 4, 0x10FFFF}}) {
    const auto found = engine::decode_utf8(c.text, 0);
    ASSERT_TRUE(found) << c.text;
    EXPECT_EQ(found->length, c.length) << c.text;
    EXPECT_EQ(found->code, c.code) << c.text;
  }
}

TEST(utf8, broken_bytes_give_nothing) {
  for (std::string_view broken : {
           std::string_view("\x80"),              // a stray continuation byte
           std::string_view("\xC0\xAF"),          // an overlong '/'
           std::string_view("\xE0\x80\xAF"),      // an overlong '/' in three bytes
           std::string_view("\xED\xA0\x80"),      // a surrogate half
           std::string_view("\xF4\x90\x80\x80"),  // past U+10FFFF
           std::string_view("\xF8\x88\x80\x80"),  // no such lead byte
           std::string_view("\xE9\x9D"),          // cut off by the end of the text
           std::string_view("\xE9\x41\x41"),      // a lead followed by plain bytes
       }) {
    EXPECT_FALSE(engine::decode_utf8(broken, 0)) << testing::PrintToString(broken);
  }
  EXPECT_FALSE(engine::decode_utf8("ab", 2)) << "past the end of the text";
}

}  // namespace
