/*
 * Checks the byte stream that wraps the Base64 text of a save: a fixed start of 22 bytes, a length
 * prefix of variable size, the text and one end byte. Output is compared with bytes laid out by
 * hand as well as read back, so write and read cannot drift away from the format together. Bad
 * inputs are mostly cut or altered from a good stream, and read has to refuse each with a message
 * that fits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/nrbf_string_stream.hpp"
#include "persistence/save_error.hpp"

namespace {

using bytes = std::vector<std::uint8_t>;

// Header record (root id 1, header id -1, version 1.0) and the start of the string record (id 1).
const bytes stream_start = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00};

bytes joined(bytes first, const bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(nrbf_string_stream, writes_header_string_record_and_end_around_the_text) {
  bytes written = game::nrbf_string_stream::write("QUJD");
  // Four characters need one prefix byte, 0x04, so the stream is 22 + 1 + 4 + 1 = 28 bytes long.
  EXPECT_EQ(written, joined(stream_start, {0x04, 'Q', 'U', 'J', 'D', 0x0B}));
  EXPECT_EQ(game::nrbf_string_stream::read(written), "QUJD");
}

TEST(nrbf_string_stream, length_prefix_holds_seven_bits_a_byte_lowest_first) {
  // Lengths on both sides of a change in prefix size. For 300 the low seven bits are 0x2C, written
  // as 0xAC because the high bit says that another byte follows, and the remaining bits are 2. 127
  // is the last length to fit one byte, and 16384 the first to need three.
  const std::vector<std::pair<std::size_t, bytes>> cases = {
      {0, {0x00}},          {124, {0x7C}},       {127, {0x7F}},
      {128, {0x80, 0x01}},  {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}},
  };
  for (const auto& [length, prefix] : cases) {
    std::string text(length, 'A');
    bytes written = game::nrbf_string_stream::write(text);
    // The 23 are the 22 bytes of the start and the single end byte.
    ASSERT_EQ(written.size(), 23 + prefix.size() + length) << length;
    EXPECT_EQ(bytes(written.begin(), written.begin() + 22), stream_start);
    EXPECT_EQ(bytes(written.begin() + 22, written.begin() + 22 + static_cast<std::ptrdiff_t>(prefix.size())), prefix)
        << length;
    EXPECT_EQ(written.back(), 0x0B);
    EXPECT_EQ(game::nrbf_string_stream::read(written), text) << length;
  }
}

TEST(nrbf_string_stream, reading_refuses_every_other_shape_with_a_clear_error) {
  bytes good = game::nrbf_string_stream::write("QUJD");
  bytes other_header = good;
  // Index 9 is the lowest byte of the major version, after the record type and two ids of four
  // bytes each.
  other_header.at(9) = 0x02;
  // The first 17 bytes are the header record, so a cut there leaves a stream without its string.
  // The prefix FF FF FF FF 0F stands for 2^32 - 1, and 80 01 claims 128 bytes where two are left.
  const std::vector<std::tuple<const char*, bytes, const char*>> cases = {
      {"empty file", {}, "cut off"},
      {"header only", bytes(good.begin(), good.begin() + 17), "cut off"},
      {"cut in the text", bytes(good.begin(), good.end() - 3), "cut off"},
      {"no end record", bytes(good.begin(), good.end() - 1), "cut off"},
      {"not a header first", joined({0x06}, bytes(good.begin() + 1, good.end())), "record type"},
      {"another version", other_header, "major version"},
      {"root is a string array",
       joined(bytes(stream_start.begin(), stream_start.begin() + 17), {0x11, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x0B}),
       "record type"},
      {"six-byte length prefix", joined(stream_start, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 'Q', 0x0B}), "5 bytes"},
      {"length past 2^31", joined(stream_start, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'Q', 0x0B}), "2^31"},
      {"length longer than the file", joined(stream_start, {0x80, 0x01, 'Q', 0x0B}), "cut off"},
      {"other record at the end", joined(stream_start, {0x01, 'Q', 0x0C}), "record type"},
      {"bytes after the end", joined(good, {0x0B}), "after the message end"},
  };
  for (const auto& [name, content, message] : cases) {
    try {
      game::nrbf_string_stream::read(content);
      ADD_FAILURE() << name << " was read";
    } catch (const game::save_error& error) {
      // The message tells which check refused the input, so a row refused for another reason than
      // its label fails.
      EXPECT_THAT(error.what(), ::testing::HasSubstr(message)) << name;
    }
  }
}

}  // namespace
