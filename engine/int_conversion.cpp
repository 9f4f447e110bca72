#include "engine/int_conversion.hpp"

#include <cmath>
#include <limits>

namespace engine {

int truncate_to_int(double value) {
  constexpr double above_max = 2147483648.0;   // 2^31, the first value past INT_MAX
  constexpr double below_min = -2147483649.0;  // every value above this truncates to INT_MIN or more
  if (std::isnan(value)) return 0;
  if (value >= above_max) return std::numeric_limits<int>::max();
  if (value <= below_min) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int clamp_to_int(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int add_clamped(int a, int b) { return clamp_to_int(static_cast<std::int64_t>(a) + b); }

}  // namespace engine
