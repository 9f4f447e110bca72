#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace music {

// The three voices of the piece: the plucked qin, the breathy xiao and the low held strings.
enum class voice { qin, xiao, drone };

// One written note: when it starts and how long it is held, in ticks of a 24th of a beat, and
// its pitches (the drone may hold two at once). `glide` slides into it from the voice's note before.
struct score_note {
  music::voice voice = voice::qin;
  std::int64_t start_tick = 0;
  std::int64_t ticks = 0;
  std::vector<double> hz;
  bool glide = false;
};

// The piece as the score writes it: its tempo, the pitch of 宫, and every note of every voice, in
// order of voice and then of time. The piece is one loop of `bars` bars.
struct score {
  static constexpr int ticks_per_beat = 24;

  std::string title;
  double beats_per_minute = 0;
  double gong_hz = 0;
  int beats_per_bar = 0;
  int bars = 0;
  std::vector<score_note> notes;
};

// A score that cannot be played: the message names the file, the line and what is wrong there.
struct score_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the jianpu score that tools/music/score.txt explains at its top; throws score_error.
score read_score(std::istream& in, const std::string& name);

}  // namespace music
