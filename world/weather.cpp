/*
 * Picks the weather's word by a switch whose default also takes none, so no value gives empty
 * text.
 */
#include "world/weather.hpp"

namespace game {

std::string weather::get_weather_name() const {
  switch (weather_type) {
    case weather_types::dry: return "干旱";
    case weather_types::water: return "洪灾";
    default: return "普通";
  }
}

}  // namespace game
