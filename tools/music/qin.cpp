#include <algorithm>
#include <array>
#include <cmath>

#include "tools/music/instruments.hpp"
#include "tools/music/tone.hpp"

namespace music {
namespace {

// A silk string plucked a little way from its end: a strong fundamental and a few overtones, the
// higher ones dying sooner, which is what makes it sound wooden rather than bright.
constexpr std::array<double, 10> overtones = {1.0, 0.55, 0.36, 0.22, 0.15, 0.10, 0.07, 0.05, 0.035, 0.025};
// Silk is nearly, not quite, harmonic: the overtones lie a shade sharp.
constexpr double stiffness = 0.00012;
// How long a touched string takes to fall silent once the next pluck stops it.
constexpr double damping_seconds = 0.32;
constexpr double longest_seconds = 7.0;
// An overtone this faint is no longer heard, and no longer played.
constexpr double faintest = 1e-4;
// The pitch (a slide, the 吟) is followed every this many samples: well under a millisecond.
constexpr std::size_t block = 16;

// The pitch of the string `t` seconds after the pluck, as a share of the written pitch.
double bend_at(const melody_note& note, double t, double glide, double tremble_from) {
  double bend = 1;
  if (glide > 0 && t < glide) bend = std::pow(note.from_hz / note.hz, 1 - smooth_rise(t / glide));
  if (note.seconds > 0.9 && t > tremble_from) {
    double depth = 0.005 * std::min(1.0, (t - tremble_from) / 0.6);
    bend *= 1 + depth * sine().at_turns(3.8 * (t - tremble_from));
  }
  return bend;
}

}  // namespace

std::vector<float> play_qin(const melody_note& note, noise& grain) {
  // Low strings ring longer than high ones.
  double ring = std::clamp(2.6 * std::pow(130.0 / note.hz, 0.45), 0.8, 3.2);
  double seconds = std::min({note.seconds + 5 * damping_seconds, 5 * ring, longest_seconds});
  auto length = static_cast<std::size_t>(seconds * sample_rate);
  auto damped_at = static_cast<std::size_t>(note.seconds * sample_rate);
  double glide = note.from_hz > 0 ? std::min(0.2, 0.5 * note.seconds) : 0.0;
  double tremble_from = glide + 0.3;

  std::array<double, overtones.size()> level{};
  std::array<double, overtones.size()> decay{};
  std::array<phase, overtones.size()> phases{};
  std::size_t count = 0;
  for (std::size_t n = 0; n < overtones.size(); ++n) {
    double k = static_cast<double>(n + 1);
    if (k * note.hz * (1 + stiffness * k * k) > 0.42 * sample_rate) break;
    level.at(n) = overtones.at(n);
    decay.at(n) = std::exp(-(1 + 0.45 * static_cast<double>(n)) / (ring * sample_rate));
    count = n + 1;
  }
  double release = std::exp(-1.0 / (damping_seconds * sample_rate));

  std::vector<float> sound(length);
  double held = 1;
  double scrape = 0;
  for (std::size_t from = 0; from < length; from += block) {
    std::size_t to = std::min(length, from + block);
    std::array<double, block> tone{};
    double bend = bend_at(note, static_cast<double>(from) / sample_rate, glide, tremble_from);
    for (std::size_t n = 0; n < count; ++n) {
      double k = static_cast<double>(n + 1);
      auto step = phase::step_of(k * note.hz * bend * (1 + stiffness * k * k));
      phase& turning = phases.at(n);
      double& strength = level.at(n);
      double fall = decay.at(n);
      for (std::size_t i = 0; i < to - from; ++i) {
        tone.at(i) += strength * sine().at(turning.step(step));
        strength *= fall;
      }
    }
    while (count > 0 && level.at(count - 1) < faintest) --count;
    for (std::size_t i = from; i < to; ++i) {
      double t = static_cast<double>(i) / sample_rate;
      // The finger's tap on the string, and its scrape while it slides.
      double touch = (t < 0.05 ? 0.05 * std::exp(-t / 0.008) : 0.0) + (t < glide ? 0.012 : 0.0);
      if (touch > 0) scrape += 0.25 * (grain.white() - scrape);
      if (i >= damped_at) held *= release;
      double attack = smooth_rise(t / 0.008);
      sound.at(i) = static_cast<float>(note.strength * held * (attack * tone.at(i - from) * 0.5 + touch * scrape));
    }
  }
  fade_tail(sound);
  return sound;
}

}  // namespace music
