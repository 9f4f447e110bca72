#pragma once

#include <cstdint>

namespace engine {

// The one way the engine and the rules turn a real number into an int: truncation toward zero,
// saturating at the ends of the int range (too large gives INT_MAX, too small INT_MIN), 0 for NaN.
int truncate_to_int(double value);

// An exact 64-bit result brought back into the int range.
int clamp_to_int(std::int64_t value);

// The sum of two ints, clamped to the int range instead of wrapping.
int add_clamped(int a, int b);

}  // namespace engine
