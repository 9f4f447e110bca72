#pragma once

namespace game {

// The quality of an item, which sets its colour, its rank word and much of its strength.
enum class item_rank { none = 0, white = 1, green = 2, blue = 3, pink = 4, red = 5, color = 6 };

}  // namespace game
