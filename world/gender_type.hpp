#pragma once

namespace game {

// The gender of a character.
enum class gender_type { male = 0, female = 1 };

}  // namespace game
