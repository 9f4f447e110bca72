/*
 * Checks the reader of the written music score on short texts held in memory. One test reads a
 * small valid piece and compares the resulting notes in start, length and pitch; the other feeds
 * broken pieces and looks for the reason in the error raised.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tools/music/score.hpp"

namespace {

using ::testing::HasSubstr;

music::score read(const std::string& text) {
  std::istringstream in(text);
  return music::read_score(in, "score.txt");
}

constexpr const char* headings = "速度 60\n宫 200\n每小节 2\n";

// Holds run on across bar lines and after nothing but a note; marks shift octaves; a chord holds
// both pitches; the five notes are tuned by fifths from 宫.
TEST(score, reads_notes_holds_octaves_slides_and_chords) {
  // The two 弦 lines make one bar each and together match the two bars of 琴. The rest in the second
  // adds no note, which leaves four.
  auto piece = read(std::string("# 试谱\n曲名 试谱\n") + headings +
                    "琴 | 1 - | - 6,_ /3'_ |  # 末一音滑入\n"
                    "弦 | 1+5 - |\n"
                    "弦 | 0 - |\n");
  EXPECT_EQ(piece.title, "试谱");
  EXPECT_EQ(piece.bars, 2);
  ASSERT_EQ(piece.notes.size(), 4u);
  auto& held = piece.notes.at(0);
  EXPECT_EQ(held.start_tick, 0);
  EXPECT_EQ(held.ticks, 3 * music::score::ticks_per_beat);
  EXPECT_DOUBLE_EQ(held.hz.at(0), 200.0);
  auto& low = piece.notes.at(1);
  EXPECT_EQ(low.start_tick, 3 * music::score::ticks_per_beat);
  EXPECT_EQ(low.ticks, music::score::ticks_per_beat / 2);
  // Three fifths up from 200 and one octave down give the ratio 27/16, or 337.5; the low mark
  // halves it to 168.75.
  EXPECT_DOUBLE_EQ(low.hz.at(0), 200.0 * 27 / 16 / 2);
  auto& slid = piece.notes.at(2);
  EXPECT_TRUE(slid.glide);
  EXPECT_FALSE(low.glide);
  EXPECT_DOUBLE_EQ(slid.hz.at(0), 200.0 * 81 / 64 * 2);
  auto& chord = piece.notes.at(3);
  EXPECT_EQ(chord.voice, music::voice::drone);
  EXPECT_EQ(chord.ticks, 2 * music::score::ticks_per_beat);
  EXPECT_EQ(chord.hz, (std::vector<double>{200.0, 300.0}));
}

TEST(score, a_score_that_cannot_be_played_is_refused_with_its_line_and_reason) {
  struct case_ {
    std::string text;
    std::string reason;
  } cases[] = {
      {"琴 | 1 - |\n", "score.txt:1: the headings 宫 and 每小节 must come before the voices"},
      {std::string(headings) + "琴 | 1 - | 2 |\n", "score.txt:4: bar 2 of 琴 holds 1 beats, not 2"},
      {std::string(headings) + "琴 | 1 4 |\n", "'4' is not one of the five notes"},
      {std::string(headings) + "琴 | 1 - || 2 - |\n", "score.txt:4: bar 2 of 琴 is empty"},
      {std::string(headings) + "琴 | - 1 |\n", "has nothing before it to hold"},
      {std::string(headings) + "琴 | 1____ |\n", "has a length the score cannot write"},
      {std::string(headings) + "琴 | 1 2 | 3 5 |\n箫 | 1 - |\n", "score.txt: 琴 has 2 bars but 箫 has 1"},
      {std::string(headings) + "笛 | 1 - |\n", "score.txt:4: '笛' is neither a voice"},
      {"速度 快\n", "速度 takes a number from 30 to 200"},
  };
  for (auto& c : cases) {
    try {
      read(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const music::score_error& e) {
      // The expected reason may be just a part of the message, so several rows leave out the line
      // number.
      EXPECT_THAT(e.what(), HasSubstr(c.reason)) << c.text;
    }
  }
}

}  // namespace
