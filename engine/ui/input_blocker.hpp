#pragma once

#include "engine/component.hpp"

namespace engine {

class game_object;
class runtime;

// Marks a panel that takes every pointer over the screen while it is shown, as the backdrop of a
// popup does: only the top layer acts. The top blocking panel is the last shown one in drawing
// order; every control drawn before it (below it, and not inside it) is covered, and neither a
// person nor a front-end can reach it. Controls inside the panel, and those drawn after it (a
// popup over the popup, the kept notices), stay reachable.
class input_blocker : public component {};

// The top shown blocking panel, or null when none is shown. Read it on the loop's thread.
const game_object* top_input_blocker(const runtime& rt);

// Whether a shown object lies below the top blocking panel.
bool is_covered(const runtime& rt, const game_object& node);

}  // namespace engine
