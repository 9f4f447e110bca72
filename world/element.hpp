#pragma once

namespace game {

// The elements of power: five kept values, two mixed ones (poison of gold and wood, wind of wood
// and water) and `physical`, which stands for a character's main element.
enum class element { gold = 0, wood = 1, water = 2, fire = 3, ground = 4, poison = 5, wind = 6, physical = 7 };

}  // namespace game
