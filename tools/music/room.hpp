#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace music {

// A delay line that a sample goes into and comes out of `length` samples later.
class delay_line {
public:
  explicit delay_line(std::size_t length) : line_(length, 0.0f) {}
  float oldest() const { return line_.at(at_); }
  void push(float sample) {
    line_.at(at_) = sample;
    if (++at_ == line_.size()) at_ = 0;
  }

private:
  std::vector<float> line_;
  std::size_t at_ = 0;
};

// The qin's echo off the far side of a valley: each repeat softer and darker than the last.
class echo {
public:
  explicit echo(std::size_t delay_samples) : line_(delay_samples) {}
  float process(float in);

private:
  delay_line line_;
  float dark_ = 0;
};

// A small hall's reverberation (four damped combs into two all-passes): the air around the music.
class hall {
public:
  hall();
  float process(float in);

private:
  struct comb {
    delay_line line;
    float damped = 0;
  };
  struct all_pass {
    delay_line line;
  };
  std::array<comb, 4> combs_;
  std::array<all_pass, 2> all_passes_;
};

// Runs an effect over the loop as if the loop had already played: a first pass over the loop's
// last `warm_samples` fills the effect with the loop's own end, and the heard pass begins with
// that tail ringing. The result is `dry` of the sound and `wet` of the effect's answer. (What
// rang before the warm-up has died away: the echo and the hall fall silent in a few seconds.)
template <class Effect>
void apply_looped(std::vector<float>& samples, Effect& effect, std::size_t warm_samples, float dry, float wet) {
  for (std::size_t i = samples.size() - std::min(warm_samples, samples.size()); i < samples.size(); ++i) {
    effect.process(samples.at(i));
  }
  for (float& sample : samples) sample = dry * sample + wet * effect.process(sample);
}

}  // namespace music
