#pragma once

#include "engine/component.hpp"

namespace game {

// Takes the start scene on to the title scene at its first frame, once the manager has read the
// content pack. It sits on the start scene's own object, not on the kept manager, so that a start
// scene whose manager gave way to a kept one still moves on.
class start_scene_loader : public engine::component {
public:
  // The title scene's number.
  static constexpr int title_scene = 1;

  void start() override;
};

}  // namespace game
