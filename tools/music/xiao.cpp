#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/music/instruments.hpp"
#include "tools/music/tone.hpp"

namespace music {
namespace {

// An end-blown bamboo flute: nearly a sine, with a little of the octave and the twelfth.
const wave_table& xiao_tone() {
  static const wave_table table{1.0, 0.22, 0.10, 0.04, 0.02};
  return table;
}
constexpr double attack_seconds = 0.16;
constexpr double release_seconds = 0.3;
// A repeated note is tongued apart by this much silence before the next.
constexpr double gap_seconds = 0.05;

// A two-pole band-pass that follows the note, so that the breath sounds at the note's own pitch
// (near enough: for breath, the small-angle tuning is close enough, and it costs no sine).
struct breath_filter {
  double low = 0;
  double band = 0;
  double pass(double in, double hz, double damping) {
    double f = 2 * std::numbers::pi * std::min(hz, 3000.0) / sample_rate;
    low += f * band;
    double high = in - low - damping * band;
    band += f * high;
    return band;
  }
};

}  // namespace

std::vector<float> play_xiao(const melody_note& note, noise& grain) {
  double blown = std::max(attack_seconds, note.seconds - gap_seconds);
  auto length = static_cast<std::size_t>((blown + release_seconds) * sample_rate);
  double glide = note.from_hz > 0 ? std::min(0.25, 0.5 * blown) : 0.0;
  double vibrato_from = std::max(0.5, glide + 0.2);

  std::vector<float> sound(length);
  phase tone;
  breath_filter around_tone;
  double air_low = 0;
  for (std::size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / sample_rate;
    double bend = 1;
    if (glide > 0 && t < glide) {
      bend = std::pow(note.from_hz / note.hz, 1 - smooth_rise(t / glide));
    } else if (glide == 0 && t < 0.5) {
      // The lip finds the note from a shade below.
      bend = 1 - 0.012 * std::exp(-t / 0.07);
    }
    if (t > vibrato_from) bend *= 1 + 0.004 * std::min(1.0, (t - vibrato_from) / 0.8) * sine().at_turns(5.0 * (t - vibrato_from));
    double hz = note.hz * bend;

    double swell = 1 + 0.08 * sine().at_turns(0.5 * std::min(t, blown) / blown);
    double level = smooth_rise(t / attack_seconds) * swell;
    if (t > blown) level *= 1 - smooth_rise((t - blown) / release_seconds);

    double puff = grain.white();
    air_low += 0.3 * (puff - air_low);
    double air = puff - air_low;  // the hiss above the tone
    double chiff = t < 0.3 ? 0.05 * std::exp(-t / 0.03) : 0.0;
    double sample = level * (0.55 * xiao_tone().at(tone.step(phase::step_of(hz))) + 0.05 * around_tone.pass(puff, hz, 0.12) + 0.02 * air) +
                    chiff * air;
    sound.at(i) = static_cast<float>(note.strength * sample);
  }
  fade_tail(sound);
  return sound;
}

}  // namespace music
