#include "tools/music/room.hpp"

namespace music {
namespace {

constexpr float echo_feedback = 0.32f;
constexpr float echo_darkening = 0.4f;
// Comb and all-pass lengths share no factor, so that their echoes never pile up into a ring.
constexpr std::array<std::size_t, 4> comb_lengths = {617, 683, 743, 809};
constexpr std::array<std::size_t, 2> all_pass_lengths = {241, 83};
// About a second and a half for the hall to fall silent.
constexpr float comb_feedback = 0.86f;
constexpr float comb_damping = 0.35f;
constexpr float all_pass_gain = 0.5f;

}  // namespace

float echo::process(float in) {
  float out = line_.oldest();
  dark_ += echo_darkening * (out - dark_);
  line_.push(in + echo_feedback * dark_);
  return out;
}

hall::hall()
    : combs_{comb{delay_line(comb_lengths[0])}, comb{delay_line(comb_lengths[1])}, comb{delay_line(comb_lengths[2])},
             comb{delay_line(comb_lengths[3])}},
      all_passes_{all_pass{delay_line(all_pass_lengths[0])}, all_pass{delay_line(all_pass_lengths[1])}} {}

float hall::process(float in) {
  float sum = 0;
  for (auto& c : combs_) {
    float out = c.line.oldest();
    c.damped = out * (1 - comb_damping) + c.damped * comb_damping;
    c.line.push(in + comb_feedback * c.damped);
    sum += out;
  }
  float out = 0.25f * sum;
  for (auto& a : all_passes_) {
    float held = a.line.oldest();
    a.line.push(out + all_pass_gain * held);
    out = held - out;
  }
  return out;
}

}  // namespace music
