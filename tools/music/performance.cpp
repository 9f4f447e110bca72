#include "tools/music/performance.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/music/instruments.hpp"
#include "tools/music/loop_track.hpp"
#include "tools/music/room.hpp"
#include "tools/music/tone.hpp"

namespace music {
namespace {

// The player's hand: the same every build.
constexpr std::uint64_t hand_seed = 0x71696e2d7869616fu;
// How far a plucked or blown note may stray from the beat, and from its written strength.
constexpr double timing_spread_seconds = 0.006;
constexpr double strength_spread = 0.08;
constexpr double downbeat_lift = 1.08;

constexpr float qin_level = 0.9f;
constexpr float xiao_level = 0.6f;
constexpr float drone_level = 0.55f;
constexpr float echo_wet = 0.25f;
constexpr float hall_wet = 0.35f;
// Long enough for the echo's repeats and the hall's ring to fade below the clip's finest step.
constexpr std::size_t warm_up_samples = 12 * sample_rate;
// The loudest sample of the clip: some room below full scale for the encoder's ripple.
constexpr float peak = 0.8f;

struct timing {
  std::int64_t beat_samples;
  std::int64_t loop;
  std::int64_t bar_ticks;
  std::int64_t loop_ticks;

  std::int64_t sample_of(std::int64_t tick) const { return tick * beat_samples / score::ticks_per_beat; }
  double seconds_of(std::int64_t ticks) const { return static_cast<double>(sample_of(ticks)) / sample_rate; }
};

// The voice's notes in order; the pitch a note slides from is the note before it, and the first
// note's is the last, since the piece comes round again.
std::map<voice, std::vector<score_note>> by_voice(const score& piece) {
  std::map<voice, std::vector<score_note>> voices;
  for (auto& note : piece.notes) voices[note.voice].push_back(note);
  return voices;
}

void play_voice(voice which, const std::vector<score_note>& notes, const timing& time, noise& hand, loop_track& plucked,
                loop_track& held) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const score_note& note = notes.at(i);
    const score_note& before = notes.at((i + notes.size() - 1) % notes.size());
    const score_note& after = notes.at((i + 1) % notes.size());
    double from_hz = note.glide ? before.hz.at(0) : 0.0;
    double strength = 1 + strength_spread * hand.white();
    if (note.start_tick % time.bar_ticks == 0) strength *= downbeat_lift;
    auto start = time.sample_of(note.start_tick);
    if (which != voice::drone) {
      start += static_cast<std::int64_t>(timing_spread_seconds * sample_rate * hand.white());
    }
    switch (which) {
      case voice::qin: {
        // A string rings on until the next pluck, across rests.
        auto until = after.start_tick > note.start_tick ? after.start_tick : after.start_tick + time.loop_ticks;
        plucked.add(start, play_qin({note.hz.at(0), from_hz, time.seconds_of(until - note.start_tick), strength}, hand),
                    qin_level);
        break;
      }
      case voice::xiao:
        held.add(start, play_xiao({note.hz.at(0), from_hz, time.seconds_of(note.ticks), strength}, hand), xiao_level);
        break;
      case voice::drone:
        held.add(start, play_drone({note.hz, time.seconds_of(note.ticks), 1.0}), drone_level);
        break;
    }
  }
}

}  // namespace

std::int64_t samples_per_beat(const score& piece) { return std::llround(sample_rate * 60.0 / piece.beats_per_minute); }

std::int64_t loop_samples(const score& piece) {
  return std::int64_t{piece.bars} * piece.beats_per_bar * samples_per_beat(piece);
}

std::vector<float> perform(const score& piece) {
  std::int64_t bar_ticks = std::int64_t{piece.beats_per_bar} * score::ticks_per_beat;
  timing time{samples_per_beat(piece), loop_samples(piece), bar_ticks, bar_ticks * piece.bars};
  auto length = static_cast<std::size_t>(time.loop);
  loop_track plucked(length);
  loop_track held(length);
  noise hand(hand_seed);
  for (auto& [which, notes] : by_voice(piece)) play_voice(which, notes, time, hand, plucked, held);

  echo valley(static_cast<std::size_t>(time.beat_samples * 3 / 4));
  apply_looped(plucked.samples(), valley, warm_up_samples, 1.0f, echo_wet);
  std::vector<float> mix = held.samples();
  for (std::size_t i = 0; i < mix.size(); ++i) mix.at(i) += plucked.samples().at(i);
  hall room;
  apply_looped(mix, room, warm_up_samples, 1.0f, hall_wet);

  float loudest = 0;
  for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
  float gain = loudest > 0 ? peak / loudest : 0.0f;
  for (float& sample : mix) sample = std::clamp(sample * gain, -1.0f, 1.0f);
  return mix;
}

}  // namespace music
