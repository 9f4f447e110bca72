#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The tutorial popup: a title, the tutorial's text and a control that closes it.
// TODO(stub): the close control and its binding come with the shell's small control scripts.
class course_plane : public engine::component {
public:
  engine::ref<engine::text> title;
  engine::ref<engine::text> info;
};

}  // namespace game
