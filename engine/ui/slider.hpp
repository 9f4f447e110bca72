#pragma once

#include <algorithm>
#include <cmath>

#include "engine/component.hpp"
#include "engine/listeners.hpp"

namespace engine {

// Which way a slider or scroll bar grows.
enum class slider_direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

// A value between min_value and max_value (whole numbers when asked); the listeners hear every
// change of the value.
class slider : public component {
public:
  bool interactable = true;
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  slider_direction direction = slider_direction::left_to_right;
  listeners<float> on_value_changed;

  float value() const { return value_; }
  void set_value(float v) { set(v, true); }
  void set_value_without_notify(float v) { set(v, false); }

private:
  void set(float v, bool notify) {
    if (std::isnan(v)) return;
    float low = std::min(min_value, max_value);
    float high = std::max(min_value, max_value);
    float next = std::clamp(v, low, high);
    if (whole_numbers) next = std::round(next);
    if (next == value_) return;
    value_ = next;
    if (notify) on_value_changed.invoke(*this, value_);
  }

  float value_ = 0;
};

}  // namespace engine
