#pragma once

#include <cmath>

namespace game {

// A combat figure kept to one decimal place, the nearest one, as every damage step and heal keeps it.
inline float one_decimal(float value) {
  return static_cast<float>(std::round(static_cast<double>(value) * 10.0) / 10.0);
}

}  // namespace game
