#pragma once

#include "engine/component.hpp"
#include "engine/listeners.hpp"

namespace engine {

// A button: click listeners run in the order they were bound; press and release serve the
// buttons that act while they are held down.
class button : public component {
public:
  bool interactable = true;
  listeners<> on_click;
  listeners<> on_press;
  listeners<> on_release;

  // A person's click: nothing happens on a hidden or not interactable button. Each returns
  // whether some listener heard it.
  bool click() { return usable() && on_click.invoke(*this); }
  bool press() { return usable() && on_press.invoke(*this); }
  bool release() { return usable() && on_release.invoke(*this); }

private:
  bool usable() const { return interactable && is_active_and_enabled(); }
};

}  // namespace engine
