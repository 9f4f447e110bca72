/*
 * Finds its slider once in awake, then rewrites the label from it in each update.
 */
#include "shell/ordinary_slider.hpp"

#include "engine/game_object.hpp"
#include "world/text_format.hpp"

namespace game {

void ordinary_slider::awake() { this_slider = object().get_component<engine::slider>(); }

void ordinary_slider::update() {
  // Returning first lets value_text stay unset when nothing is displayed.
  if (!display_value) return;
  const float value = this_slider->value();
  value_text->value = display_maxvalue ? f0_text(value) + "/" + f0_text(this_slider->max_value)
                                       : general_float_text(value);
}

}  // namespace game
