#pragma once

#include <memory>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace game {

class fight_character;

// One entry of the turn-order strip: the name and hp of one combatant, kept up every frame; the
// entry goes once its combatant is down.
class fight_actionline : public engine::component {
 public:
  std::shared_ptr<fight_character> this_f;
  engine::ref<engine::slider> hp_slider;
  engine::ref<engine::text> hp_text;
  engine::ref<engine::text> nametext;
  // The ground of the entry, which tells the sides and the one about to act apart.
  engine::ref<engine::image> background;

  void update() override;
};

}  // namespace game
