#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The game's one random-number generator. Reproducible from a seed; in tests a script of
// integers and floats can be queued, which the draws hand out first, in order.
class random {
public:
  // An integer in [min, max); min when max <= min.
  static int range(int min, int max);
  // A float in [0, 1], both ends possible.
  static float value();
  // A float in [min, max], both ends possible.
  static float range(float min, float max);

  // The seed a new process starts from; tests seed with it before each test so that every test
  // sees the draws it would see as the first test of a fresh program.
  static constexpr std::uint64_t start_seed = 20261229;

  static void seed(std::uint64_t seed_value);
  // Queues values that the next int draws (or float draws) return as they stand.
  static void script_ints(std::vector<int> values);
  static void script_floats(std::vector<float> values);
  static void clear_script();
};

}  // namespace engine
