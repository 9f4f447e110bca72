#pragma once

namespace game {

class event_effect_table;

// The hehuan sect's practice: the target, the three intensities with their charm test and results,
// the charm training, and the practice on a beaten enemy (hehuan_practice.cpp). The sect life's
// family adds them.
void add_hehuan_practice_effects(event_effect_table& table);

}  // namespace game
