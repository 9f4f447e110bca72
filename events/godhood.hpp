#pragma once

namespace game {

class event_system;

// The two falls out of mortal life that the event panel shows. The heaven trial's outcome calls
// them after the battle, the war god's ascension calls becoming_god.

// The player ascends: the highest realm to rank 6, power and body art (the partners' too) scaled
// by age, the sect of heaven with the incense carried over, a world without mortals.
void becoming_god(event_system& panel);

// The player falls as a ghost: the open event's answers and every waiting event are gone; the
// battle outcome does the rest of the fall.
void becoming_ghost(event_system& panel);

// The age factor of the ascension: 1 at 120, 0.5 at 170, more than 1 for the young, never below
// 0 for the very old. The extra life span counts off ages above 200.
float ascension_factor(int age, int other_life);

}  // namespace game
