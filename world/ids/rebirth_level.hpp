#pragma once

#include <array>

// Rebirth levels that the rules read, by their place in the asset. A rule that needs another level
// names it here first.
namespace game::ids {

namespace rebirth_level {
// Every level adds 5 % to the soul fragments a life ends with.
inline constexpr int soul_fragment_bonus = 3;
}  // namespace rebirth_level

// The levels that shape a new life's trait offer, named with the title menu's.
namespace shell::rebirth_level {
// Every level adds one trait point at the start of a life.
inline constexpr int trait_points = 0;
// Every level lets one more trait be picked.
inline constexpr int trait_picks = 1;
// Every level offers one more trait.
inline constexpr int trait_offers = 2;
}  // namespace shell::rebirth_level

// Every rebirth level above, which the content check finds in its asset.
inline constexpr std::array all_rebirth_levels = {
    rebirth_level::soul_fragment_bonus, shell::rebirth_level::trait_points, shell::rebirth_level::trait_picks,
    shell::rebirth_level::trait_offers};

}  // namespace game::ids
