#pragma once

namespace game {

class game_base_ui;

// Settles a won fight as a kill (event 59 open) or a spare: the outcome rows of the enemy add
// their texts and changes, and the loot is handed over.
void getlife_or_kill(game_base_ui& ui);

}  // namespace game
