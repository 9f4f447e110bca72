#pragma once

#include <array>

// The event of the sect panel's breakthrough action; the panel's other actions open events named
// in event.hpp and fight.hpp.
namespace game::ids {

namespace sect {
inline constexpr int jingjie_tupo = 556;
}  // namespace sect

// Every event above, which the content check finds among the events.
inline constexpr std::array all_sect_events = {sect::jingjie_tupo};

}  // namespace game::ids
