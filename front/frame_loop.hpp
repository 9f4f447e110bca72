#pragma once

#include "engine/runtime.hpp"

namespace front {

// Runs frames of the measured wall-clock time, about 60 a second, until the game asks to quit.
// An input posted between two frames runs a frame at once, so a click is answered without waiting
// for the next tick. A stall (a slow frame, the machine asleep) counts as at most 0.1 s of game
// time.
void run_frame_loop(engine::runtime& rt);

}  // namespace front
