#pragma once

#include <array>

// Life skills, by their place in the asset. A rule that needs another life skill names it here first.
namespace game::ids {

namespace life_skill {
// 吐丝: spins spider silk.
inline constexpr int liandan = 0;
inline constexpr int xingqie = 1;
// Bounds the ranks of the poison and gu-lure draws.
inline constexpr int xundu = 2;
inline constexpr int liangu = 3;
inline constexpr int xiagu = 4;
// The most levels life skill xundu may have: its levels bound item ranks.
inline constexpr int xundu_max_levels = 6;
}  // namespace life_skill

// Every life skill above, which the content check finds in its asset; xundu_max_levels bounds a
// level, it names no life skill.
inline constexpr std::array all_life_skills = {
    life_skill::liandan, life_skill::xingqie, life_skill::xundu, life_skill::liangu, life_skill::xiagu};

}  // namespace game::ids
