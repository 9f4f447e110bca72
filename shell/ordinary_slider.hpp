#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace game {

// Mirrors the value of the slider on its object into a label every frame, alone ("0.5") or
// rounded over the slider's maximum ("3/10").
class ordinary_slider : public engine::component {
public:
  engine::ref<engine::text> value_text;
  bool display_value = false;
  bool display_maxvalue = false;

  void awake() override;
  void update() override;

private:
  engine::ref<engine::slider> this_slider;
};

}  // namespace game
