#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace music {

// Encodes mono samples (each within [-1, 1]) as an Ogg Vorbis stream at the given quality, from
// -0.1 to 1 (for mono at 22050 Hz, 0 is about 24 kbit/s and 0.2 about 30), with these comment
// tags. The stream has a fixed serial number, so the same samples always give the same bytes.
// Throws std::runtime_error when the encoder refuses.
std::string encode_ogg_vorbis(std::span<const float> samples, int rate, float quality,
                              const std::vector<std::pair<std::string, std::string>>& tags);

}  // namespace music
