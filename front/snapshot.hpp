#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"

namespace front {

// The shown part of the object tree as the page draws it, as JSON text:
//   {"scene": name, "roots": [object...]}
// roots in drawing order (the scene's, then the kept ones), each object as
//   {"id", "name", <one member per enabled control it has>, "children": [object...]}
// with the members text, image, button, toggle, slider, scrollbar, scroll_view, input, dropdown,
// audio and layout; "blocker": true on a blocking panel, and "covered": true on each control
// that the top blocking panel covers (see engine::input_blocker). Hidden objects and everything
// below them are left out. Read it on the loop's thread only.
std::string snapshot_text(const engine::runtime& rt);

// The same snapshot as a JSON value, for the driver and tests.
nlohmann::json build_snapshot(const engine::runtime& rt);

}  // namespace front
