#pragma once

namespace game {

// Builds scene 1, the title scene: the title and the title menu (thanks, notes and version, the
// gender question and switch, music, the name panel, the two handbooks, the rebirth levels and
// the summary of the saved life with its continue control), the control that begins a new life,
// the notes on how this world works and the control that leaves the game.
void build_title_scene();

}  // namespace game
