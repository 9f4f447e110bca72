#pragma once

#include <array>

#include "world/ids/event.hpp"
#include "world/ids/sect_life.hpp"

// The answers that an event's effect builds in code rather than its record: the goods of a sect's
// shop and the bureau's store, the fengu offering to the god and the hehuan practice's targets. The content check follows them
// as it follows a record's gotos, so the events they lead to count as reached.
namespace game::ids {

struct built_goto {
  int from;
  int to;
};

inline constexpr std::array built_answers = {
    // The bureau's store lists its goods (each looked at in 208) and a way out.
    built_goto{event::zongmen_shangdian, sect_life::junxuku_kan},
    built_goto{event::zongmen_shangdian, sect_life::junxuku_likai},
    // A sect shop lists its goods (each bought in 428) and a way out.
    built_goto{event::zongmen_shangdian_gui, sect_life::duihuan},
    built_goto{event::zongmen_shangdian_gui, sect_life::shangdian_likai},
    // The fengu offering, once the member may offer to the god, asks whether to.
    built_goto{event::fengu_gongfeng, sect_life::xian_fengushen},
    built_goto{event::fengu_gongfeng, sect_life::bu_xian_fengushen},
    // The hehuan practice lists its targets; the one picked opens the choice of intensity.
    built_goto{event::hehuan_caibu, sect_life::caibu_lidu},
};

}  // namespace game::ids
