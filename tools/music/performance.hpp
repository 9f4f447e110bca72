#pragma once

#include <cstdint>
#include <vector>

#include "tools/music/score.hpp"

namespace music {

// A beat is a whole number of samples, so that every bar, and the loop, is too.
std::int64_t samples_per_beat(const score& piece);
// The length of the loop, the whole clip, in samples.
std::int64_t loop_samples(const score& piece);

// The score played once round, with its echo and hall, as the clip holds it: mono at
// sample_rate, loop_samples long, each sample within [-1, 1]. The same score always plays the
// same samples.
std::vector<float> perform(const score& piece);

}  // namespace music
