#pragma once

#include <string>
#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

// The weather of the year; the year step rolls it.
struct weather {
  // Ordinary weather, a flood or a drought.
  enum class weather_types { none = 0, water = 1, dry = 2 };

  weather_types weather_type = weather_types::none;

  // The weather's word: 干旱, 洪灾, any other value 普通.
  std::string get_weather_name() const;
};
LIFESIM_RECORD(weather, LIFESIM_FIELD(weather_type))

}  // namespace game
