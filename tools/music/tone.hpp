#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace music {

// The clip is mono at this rate: plenty for a qin and a xiao, and half the bytes of CD rate.
constexpr int sample_rate = 22050;

// A phase in turns held as a 32-bit fraction: it wraps round by itself (unsigned arithmetic) and
// is as fine at the end of a long note as at its start.
struct phase {
  std::uint32_t turns = 0;

  // One sample's step at this frequency (anything from 0 to half the sample rate).
  static std::uint32_t step_of(double hz) {
    return static_cast<std::uint32_t>(std::clamp(hz / sample_rate, 0.0, 0.5) * 4294967296.0);
  }
  // A fraction of a turn, any number of turns.
  static std::uint32_t of_turns(double turns) {
    return static_cast<std::uint32_t>(std::clamp(turns - std::floor(turns), 0.0, 0.9999999) * 4294967296.0);
  }
  // The phase now, then one step on.
  std::uint32_t step(std::uint32_t by) {
    std::uint32_t now = turns;
    turns += by;
    return now;
  }
};

// One cycle of a waveform made of harmonics, read at any phase with linear interpolation: a
// table look-up costs far less than a sine per harmonic per sample.
class wave_table {
public:
  static constexpr int size_bits = 12;
  static constexpr std::size_t size = std::size_t{1} << size_bits;

  // The strengths of harmonics 1, 2, 3, ... of the cycle.
  wave_table(std::initializer_list<double> harmonics) {
    for (std::size_t i = 0; i <= size; ++i) {
      double sum = 0;
      double n = 1;
      for (double strength : harmonics) {
        sum += strength * std::sin(2 * std::numbers::pi * n * static_cast<double>(i) / size);
        n += 1;
      }
      table_.at(i) = sum;
    }
  }

  double at(std::uint32_t turns) const {
    constexpr int fraction_bits = 32 - size_bits;
    std::size_t index = turns >> fraction_bits;
    double part = static_cast<double>(turns & ((std::uint32_t{1} << fraction_bits) - 1)) / (1 << fraction_bits);
    return table_.at(index) + (table_.at(index + 1) - table_.at(index)) * part;
  }
  // At a phase given in turns: only its fraction counts.
  double at_turns(double turns) const { return at(phase::of_turns(turns)); }

private:
  std::array<double, size + 1> table_{};
};

// A plain sine, shared by every voice.
inline const wave_table& sine() {
  static const wave_table table{1.0};
  return table;
}

// 0 at the start, 1 at the end, smooth at both ends: the shape of every fade here.
inline double smooth_rise(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Every sound ends with this short fade (a fiftieth of a second), so that none is cut off with a click.
inline void fade_tail(std::vector<float>& sound) {
  std::size_t fade = std::min<std::size_t>(sound.size(), sample_rate / 50);
  for (std::size_t i = 0; i < fade; ++i) {
    sound.at(sound.size() - 1 - i) *= static_cast<float>(smooth_rise(static_cast<double>(i) / static_cast<double>(fade)));
  }
}

}  // namespace music
