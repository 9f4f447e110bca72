#pragma once

#include <vector>

#include "world/value_change.hpp"

namespace game {

// A story event whose whole effect is a plain change of the player's values: the events that
// share it and the changes, in the order they are made. Their texts say the same amounts in
// parentheses.
struct plain_delta {
  std::vector<int> events;
  std::vector<value_change> steps;
};

// Every plain-delta row, which add_plain_delta_effects registers.
const std::vector<plain_delta>& plain_deltas();

}  // namespace game
