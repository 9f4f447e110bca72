#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/ui/color.hpp"

namespace engine {

// Where a label's lines sit in its box.
enum class text_alignment {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};

// A label. With rich text on, <color=#RRGGBB>, <size=N>, <b> and <i> tags style its spans.
class text : public component {
public:
  std::string value;
  bool rich_text = true;
  int font_size = 14;
  text_alignment alignment = text_alignment::upper_left;
  color colour{0.1f, 0.1f, 0.1f, 1};
};

}  // namespace engine
