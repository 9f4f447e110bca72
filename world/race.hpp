#pragma once

namespace game {

// The race of a character, chosen when a life starts.
enum class race {
  man = 0,
  sprite = 1,
  doll = 2,
  fish_man = 3,
  god = 4,
  ghost = 5,
  asure = 6,
  corpse = 7,
  garuda = 8,
  dragon = 9,
};

}  // namespace game
