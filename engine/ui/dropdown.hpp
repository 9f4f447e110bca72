#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/listeners.hpp"

namespace engine {

// A drop-down list of captions; value is the index of the chosen one.
class dropdown : public component {
public:
  bool interactable = true;
  std::vector<std::string> options;
  listeners<int> on_value_changed;

  int value() const { return value_; }
  // Out-of-range choices are clamped to the list; the listeners hear a change only.
  void set_value(int index) { set(index, true); }
  void set_value_without_notify(int index) { set(index, false); }

private:
  void set(int index, bool notify) {
    int last = static_cast<int>(options.size()) - 1;
    int next = index < 0 ? 0 : (index > last ? (last < 0 ? 0 : last) : index);
    if (next == value_) return;
    value_ = next;
    if (notify) on_value_changed.invoke(*this, value_);
  }

  int value_ = 0;
};

}  // namespace engine
