#include "engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace engine {
namespace {

struct random_state {
  std::mt19937_64 generator{random::start_seed};
  std::deque<int> ints;
  std::deque<float> floats;
};

random_state& state() {
  static random_state s;
  return s;
}

// A uniform draw in [0, span) without the bias of a plain modulo.
std::uint64_t below(std::uint64_t span) {
  auto& g = state().generator;
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = 0;
  do {
    draw = g();
  } while (draw >= limit);
  return draw % span;
}

}  // namespace

int random::range(int min, int max) {
  auto& s = state();
  if (!s.ints.empty()) {
    int v = s.ints.front();
    s.ints.pop_front();
    return v;
  }
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(below(span)));
}

float random::value() {
  auto& s = state();
  if (!s.floats.empty()) {
    float v = s.floats.front();
    s.floats.pop_front();
    return v;
  }
  constexpr std::uint64_t steps = 1u << 24;  // 0 .. 2^24 inclusive: both ends reachable
  return static_cast<float>(below(steps + 1)) / static_cast<float>(steps);
}

float random::range(float min, float max) {
  float t = value();
  if (t >= 1) return max;
  if (t <= 0) return min;
  float span = max - min;
  // A span past the float range is worked out in double; either way float rounding of the sum
  // could step past an end, so the result is held between them.
  float mixed = std::isfinite(span) ? min + span * t
                                    : static_cast<float>(static_cast<double>(min) +
                                                         (static_cast<double>(max) - static_cast<double>(min)) * t);
  return std::clamp(mixed, std::min(min, max), std::max(min, max));
}

void random::seed(std::uint64_t seed_value) { state().generator.seed(seed_value); }

void random::script_ints(std::vector<int> values) {
  for (int v : values) state().ints.push_back(v);
}

void random::script_floats(std::vector<float> values) {
  for (float v : values) state().floats.push_back(v);
}

void random::clear_script() {
  state().ints.clear();
  state().floats.clear();
}

}  // namespace engine
