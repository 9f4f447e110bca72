#pragma once

#include <vector>

#include "tools/music/noise.hpp"

namespace music {

// A note of the melody as a voice plays it: its pitch, the pitch it slides in from (0: none), how
// long it sounds and how strongly it is played.
struct melody_note {
  double hz = 0;
  double from_hz = 0;
  double seconds = 0;
  double strength = 1;
};

// A string plucked on the qin, the samples from the pluck on at sample_rate: it rings for
// `seconds`, until the next pluck stops it, and trembles a little (吟) on a long note.
std::vector<float> play_qin(const melody_note& note, noise& grain);

// A note blown on the xiao for `seconds`: soft attack, breath around the tone, a slow vibrato.
std::vector<float> play_xiao(const melody_note& note, noise& grain);

// Low strings held for `seconds`, swelling in and fading out slowly so that one drone
// crossfades into the next.
struct swell {
  std::vector<double> hz;
  double seconds = 0;
  double strength = 1;
};
std::vector<float> play_drone(const swell& note);

}  // namespace music
