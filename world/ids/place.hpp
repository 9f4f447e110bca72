#pragma once

#include <array>

// Places that the rules name by number. A rule that needs another place names it here first.
namespace game::ids {

namespace place {
// The capital, where the bureau posts its notices.
inline constexpr int jiuluo = 0;
// The place that holds the trace of partner 2 while she is with the player.
inline constexpr int partner_two_trace = 5;
}  // namespace place

// Every place above, which the content check finds among the place names.
inline constexpr std::array all_places = {place::jiuluo, place::partner_two_trace};

}  // namespace game::ids
