#pragma once

#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"

namespace front {

// The shown part of the object tree as the page draws it: {"scene": name, "roots": [object...]},
// roots in drawing order (the scene's, then the kept ones), each object as
// {"id", "name", <one member per enabled control it has>, "children": [...]}. Hidden objects and
// everything below them are left out. Read it on the loop's thread only.
nlohmann::json build_snapshot(const engine::runtime& rt);

}  // namespace front
