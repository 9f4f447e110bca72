/*
 * Copies the combatant's hp and name into the entry's widgets, and destroys the entry's object at
 * 0.1 hp or less.
 */
#include "combat/fight_actionline.hpp"

#include "combat/fight_character.hpp"
#include "engine/game_object.hpp"
#include "world/text_format.hpp"

namespace game {

void fight_actionline::update() {
  if (!this_f) return;
  hp_slider->set_value(this_f->hp / this_f->max_hp);
  hp_text->value = fixed_text(this_f->hp, 1);
  nametext->value = this_f->_name;
  if (this_f->hp <= 0.1f) engine::destroy(object());
}

}  // namespace game
