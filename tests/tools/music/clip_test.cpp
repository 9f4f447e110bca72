#include <vorbis/vorbisfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "tools/music/clip.hpp"
#include "tools/music/performance.hpp"
#include "tools/music/tone.hpp"

namespace {

music::score game_score() {
  std::ifstream in(LIFESIM_SOURCE_DIR "/tools/music/score.txt");
  return music::read_score(in, "score.txt");
}

std::string built_clip() {
  std::ifstream in(LIFESIM_MUSIC_CLIP, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The clip the build put beside the content pack is the score played again here, byte for byte
// (so it is deterministic and up to date); a small mono Vorbis stream exactly one loop long.
TEST(music_clip, the_built_clip_is_the_score_played_as_one_small_mono_vorbis_loop) {
  auto piece = game_score();
  auto bytes = built_clip();
  ASSERT_TRUE(bytes.starts_with("OggS")) << LIFESIM_MUSIC_CLIP;
  EXPECT_LE(bytes.size(), 1024u * 1024u);
  EXPECT_TRUE(bytes == music::make_clip(piece)) << "the build's clip differs from the score played again";

  OggVorbis_File stream;
  ASSERT_EQ(ov_fopen(LIFESIM_MUSIC_CLIP, &stream), 0);
  vorbis_info* info = ov_info(&stream, -1);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->rate, music::sample_rate);
  auto samples = ov_pcm_total(&stream, -1);
  EXPECT_EQ(samples, music::loop_samples(piece));
  double seconds = static_cast<double>(samples) / music::sample_rate;
  EXPECT_GE(seconds, 120.0);
  EXPECT_LE(seconds, 180.0);

  double energy = 0;
  std::int64_t decoded = 0;
  float** channels = nullptr;
  int section = 0;
  for (long got; (got = ov_read_float(&stream, &channels, 4096, &section)) > 0; decoded += got) {
    for (long i = 0; i < got; ++i) energy += double{channels[0][i]} * channels[0][i];
  }
  ov_clear(&stream);
  EXPECT_EQ(decoded, samples);
  EXPECT_GT(std::sqrt(energy / static_cast<double>(std::max<std::int64_t>(decoded, 1))), 0.03) << "music, not silence";
}

// Played round, the last sample leads into the first as any sample into the next: the bend of the
// wave across the join (its second difference) is no sharper than anywhere in the quarter second
// on either side. A note or an echo cut at the end, or one missing its tail at the start, would
// show there as a step.
TEST(music_clip, the_loop_runs_from_its_end_into_its_start_unbroken) {
  auto samples = music::perform(game_score());
  ASSERT_EQ(static_cast<std::int64_t>(samples.size()), music::loop_samples(game_score()));
  auto length = static_cast<std::int64_t>(samples.size());
  auto at = [&](std::int64_t i) { return double{samples.at(static_cast<std::size_t>((i % length + length) % length))}; };
  auto bend = [&](std::int64_t i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
  double across = 0;
  for (std::int64_t i = -2; i <= 2; ++i) across = std::max(across, bend(i));
  double nearby = 0;
  for (std::int64_t i = 3; i < music::sample_rate / 4; ++i) nearby = std::max({nearby, bend(i), bend(-i)});
  EXPECT_GT(nearby, 0.0);
  EXPECT_LE(across, nearby);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s >= -1.0f && s <= 1.0f; }));
}

}  // namespace
