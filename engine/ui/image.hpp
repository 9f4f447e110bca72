#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/ui/color.hpp"

namespace engine {

// A picture from the content pack by name, tinted; a plain box of the colour when it has none.
// fill_amount cuts the picture from the left, for bars.
class image : public component {
public:
  std::string sprite;
  color colour;
  float fill_amount = 1;
};

}  // namespace engine
