#pragma once

#include <array>

// Achievements of the title menu's handbook that the rules unlock by number. A rule that needs
// another names it here first.
namespace game::ids {

namespace achievement {
// A body-art master ascends.
inline constexpr int body_art_ascension = 3;
// The inn that drugs its guests, exposed by a healer of the bureau.
inline constexpr int heidian = 19;
// More than three immortal pills taken.
inline constexpr int xianpin_danyao = 11;
}  // namespace achievement

namespace shell {
// Achievement handbook entries from this id on are endings, known by the ending's own id.
inline constexpr int first_ending_id = 1000;
}  // namespace shell

// Every achievement above; the handbook holds them, not the pack, so the content check has no
// asset to find them in. first_ending_id bounds the handbook's entries, it names no achievement.
inline constexpr std::array all_achievements = {
    achievement::body_art_ascension, achievement::heidian, achievement::xianpin_danyao};

}  // namespace game::ids
