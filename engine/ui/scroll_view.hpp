#pragma once

#include <algorithm>
#include <cmath>

#include "engine/component.hpp"
#include "engine/listeners.hpp"
#include "engine/ref.hpp"

namespace engine {

class game_object;

// A scrolling area around its content object. The vertical position runs from 0 (the bottom) to
// 1 (the top); the program sets it, for instance to 0 to show the end of a log.
class scroll_view : public component {
public:
  ref<game_object> content;
  bool vertical = true;
  bool horizontal = false;
  listeners<float> on_value_changed;

  float vertical_normalized_position() const { return position_; }
  void set_vertical_normalized_position(float v) {
    if (std::isnan(v)) return;
    float next = std::clamp(v, 0.0f, 1.0f);
    if (next == position_) return;
    position_ = next;
    on_value_changed.invoke(*this, position_);
  }

private:
  float position_ = 1;
};

}  // namespace engine
