#pragma once

namespace game {

// The kinds of gift that characters like.
enum class gift_type { none = 0, fish = 1, wood = 2 };

}  // namespace game
