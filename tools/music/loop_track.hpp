#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace music {

// One loop of samples that sounds are laid into. A sound that rings past the loop's end goes on
// at its start, as it would when the clip plays again, so the end runs into the start unbroken.
class loop_track {
public:
  explicit loop_track(std::size_t length) : samples_(length, 0.0f) {
    if (length == 0) throw std::invalid_argument("a loop needs at least one sample");
  }

  // Adds the sound from sample `start` on; any start, even before 0, lands inside the loop, and a
  // sound longer than the whole loop overlaps its own start, as it would in the loop played round.
  void add(std::int64_t start, std::span<const float> sound, float gain = 1.0f) {
    auto length = static_cast<std::int64_t>(samples_.size());
    auto at = static_cast<std::size_t>(((start % length) + length) % length);
    for (float sample : sound) {
      samples_.at(at) += sample * gain;
      if (++at == samples_.size()) at = 0;
    }
  }

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

private:
  std::vector<float> samples_;
};

}  // namespace music
