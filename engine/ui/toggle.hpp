#pragma once

#include "engine/component.hpp"
#include "engine/listeners.hpp"

namespace engine {

// An on/off switch. Setting it, from code or by a person, tells the listeners only when the
// value changes; set_is_on_without_notify tells nobody.
class toggle : public component {
public:
  bool interactable = true;
  listeners<bool> on_value_changed;

  bool is_on() const { return on_; }
  void set_is_on(bool on) {
    if (on_ == on) return;
    on_ = on;
    on_value_changed.invoke(*this, on_);
  }
  void set_is_on_without_notify(bool on) { on_ = on; }

private:
  bool on_ = false;
};

}  // namespace engine
