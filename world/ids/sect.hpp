#pragma once

#include <array>

// The events of the sect tasks and of the breakthroughs; the panels' other actions open events
// named in event.hpp and fight.hpp.
namespace game::ids {

namespace sect {
// The sect panel's breakthrough action: the check, and the attempt it leads to.
inline constexpr int jingjie_tupo = 556;
inline constexpr int tupo_changshi = 557;
// A task taken from the board, delivered, abandoned.
inline constexpr int renwu_jiequ = 450;
inline constexpr int renwu_jiaofu = 451;
inline constexpr int renwu_fangqi = 452;
// The bureau's ordinary task taken.
inline constexpr int putong_renwu_jiequ = 459;
}  // namespace sect

// Every event above, which the content check finds among the events.
inline constexpr std::array all_sect_events = {sect::jingjie_tupo, sect::tupo_changshi, sect::renwu_jiequ,
                                               sect::renwu_fangqi, sect::renwu_jiaofu, sect::putong_renwu_jiequ};

}  // namespace game::ids
