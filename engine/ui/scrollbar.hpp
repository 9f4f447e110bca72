#pragma once

#include <algorithm>
#include <cmath>

#include "engine/component.hpp"
#include "engine/listeners.hpp"
#include "engine/ui/slider.hpp"

namespace engine {

// A scroll bar: a position from 0 to 1 and the share of the content that is visible.
class scrollbar : public component {
public:
  bool interactable = true;
  float size = 0.2f;
  slider_direction direction = slider_direction::bottom_to_top;
  listeners<float> on_value_changed;

  float value() const { return value_; }
  void set_value(float v) {
    if (std::isnan(v)) return;
    float next = std::clamp(v, 0.0f, 1.0f);
    if (next == value_) return;
    value_ = next;
    on_value_changed.invoke(*this, value_);
  }

private:
  float value_ = 0;
};

}  // namespace engine
