#include <cstdint>

#include "tools/music/instruments.hpp"
#include "tools/music/tone.hpp"

namespace music {
namespace {

// Bowed low strings, dark: the overtones fall away fast.
const wave_table& drone_tone() {
  static const wave_table table{1.0, 0.32, 0.15, 0.08, 0.05, 0.03};
  return table;
}
constexpr double attack_seconds = 2.5;
constexpr double release_seconds = 3.5;
// Two strings a hair apart per pitch beat slowly against each other, which keeps a drone alive.
constexpr double detune = 0.0011;

}  // namespace

std::vector<float> play_drone(const swell& note) {
  auto length = static_cast<std::size_t>((note.seconds + release_seconds) * sample_rate);
  std::vector<float> sound(length);
  std::vector<phase> strings(2 * note.hz.size());
  std::vector<std::uint32_t> steps(strings.size());
  for (std::size_t s = 0; s < strings.size(); ++s) {
    strings.at(s).turns = phase::of_turns(0.37 * static_cast<double>(s));
    steps.at(s) = phase::step_of(note.hz.at(s / 2) * (s % 2 == 0 ? 1 - detune : 1 + detune));
  }
  for (std::size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double level = smooth_rise(t / attack_seconds) * (1 + 0.12 * sine().at_turns(t / 9.5));
    if (t > note.seconds) level *= 1 - smooth_rise((t - note.seconds) / release_seconds);
    double sum = 0;
    for (std::size_t s = 0; s < strings.size(); ++s) sum += drone_tone().at(strings.at(s).step(steps.at(s)));
    sound.at(i) = static_cast<float>(note.strength * level * 0.25 * sum);
  }
  fade_tail(sound);
  return sound;
}

}  // namespace music
