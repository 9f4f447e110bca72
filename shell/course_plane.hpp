#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The tutorial popup over the game screen: its creator fills the title and the text, and at its
// first frame the text's short colour marks become colour tags and the close control is bound.
class course_plane : public engine::component {
public:
  engine::ref<engine::text> title;
  engine::ref<engine::text> info;
  engine::ref<engine::button> close_button;

  void start() override;
};

}  // namespace game
