#pragma once

namespace game {

class game_base_ui;

// Prepares the enemy party of a fight on the game screen: the party of the fight's row (or its
// special case), the name the battle shows, the loot, and what the open event tells of the
// enemies before the battle.
void creat_enemy(game_base_ui& ui, int event_id);

// Fills the loot of the prepared fight with spirit materials by the first enemy's strength.
void process_fight_reward_list(game_base_ui& ui);

}  // namespace game
