#pragma once

#include "engine/runtime.hpp"

namespace engine {

// Pointer input as scripts ask for it.
class input {
public:
  // The primary button went down during this frame.
  static bool get_mouse_button_down(int button) {
    return button == 0 && runtime::exists() && runtime::current().pointer_pressed_this_frame();
  }
};

}  // namespace engine
