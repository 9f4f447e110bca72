#pragma once

namespace game {

// Builds scene 1, the title scene: the title, the control that begins a new life, the notes on how
// this world works and the control that leaves the game.
// TODO(stub): the title menu itself (thanks text, version line, gender question, handbooks, music,
// name, rebirth levels and the saved life) comes with the title menu.
void build_title_scene();

}  // namespace game
