#pragma once

namespace game {

// The kind of god that the player became, if any.
enum class god_type { none = 0, fengu = 1, wushen = 2 };

}  // namespace game
