#pragma once

#include "engine/component.hpp"

namespace game {

// The attribute-point panel of a new life.
// TODO(stub): spending the points and applying them when the panel goes (is_duel_destory).
class add_point_system : public engine::component {
public:
  // Whether the points are applied when the panel is destroyed; a continued life clears it.
  bool is_duel_destory = true;
};

}  // namespace game
