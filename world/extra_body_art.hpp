#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// How many techniques a life makes of each body-art kind, and how many kinds there are.
inline constexpr int body_art_skills_per_kind = 15;
inline constexpr int body_art_kind_count = 8;

// What keeps a list of syllables from naming the life's techniques, or nothing when it serves:
// it needs two different syllables at least, and two syllables from different places of the list
// must join into fifteen different names. The content check and the seeding of a life both ask.
std::optional<std::string> body_art_syllable_fault(const std::vector<std::string>& syllables);

// A factor of a technique rounded to one decimal: the float's shortest decimal text is rounded,
// halves up, and read back, so 0.35 gives 0.4.
float round_body_art_factor(float value);

}  // namespace game
