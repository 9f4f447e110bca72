#pragma once

#include <array>

// Natures (`npc_nature`) with rules of their own; their names are content. A rule that needs another
// nature names it here first.
namespace game::ids {

namespace nature {
// Jealousy costs 4 instead of 2.
inline constexpr int shandu = 0;
// Never jealous.
inline constexpr int huoda = 1;
// Small slights (-1, -2) pass.
inline constexpr int kuanhou = 4;
// The heart stops at 50.
inline constexpr int jinchi = 6;
// Gains count half again.
inline constexpr int duoqing = 7;
// Refuses a gift every other time, or always.
inline constexpr int tiaoti = 10;
inline constexpr int qinggao = 11;
// A spar won warms the one (+2) and sours the other (-2).
inline constexpr int lengdan = 3;
inline constexpr int shijiu = 9;
// The last id of the nature names.
inline constexpr int last = 12;
}  // namespace nature

// Every nature above, which the content check finds among the nature names.
inline constexpr std::array all_natures = {
    nature::shandu, nature::huoda, nature::kuanhou, nature::jinchi, nature::duoqing, nature::tiaoti, nature::qinggao,
    nature::lengdan, nature::shijiu, nature::last};

}  // namespace game::ids
