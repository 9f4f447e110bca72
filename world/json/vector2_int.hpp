#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

// A point or step on a grid of whole numbers; its JSON form is {"x":...,"y":...}.
struct vector2_int {
  int x = 0;
  int y = 0;

  bool operator==(const vector2_int&) const = default;
};

LIFESIM_RECORD(vector2_int, LIFESIM_FIELD(x), LIFESIM_FIELD(y))

}  // namespace game
