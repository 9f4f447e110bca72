#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

// The weather of the year.
// TODO(stub): the weather words and the yearly roll come with the calendar.
struct weather {
  // Ordinary weather, a flood or a drought.
  enum class weather_types { none = 0, water = 1, dry = 2 };

  weather_types weather_type = weather_types::none;
};
LIFESIM_RECORD(weather, LIFESIM_FIELD(weather_type))

}  // namespace game
