#pragma once

namespace engine {

// Held by work that the program must finish before it stops (a save the player was promised):
// while any is held, a stop by signal or by the game's own quit first runs the frames that end it.
// Made and dropped on the frame thread; the count may be read anywhere, a signal handler included.
class stop_hold {
public:
  stop_hold();
  ~stop_hold();
  stop_hold(const stop_hold&) = delete;
  stop_hold& operator=(const stop_hold&) = delete;

  // How many holds there are now.
  static int held();
};

}  // namespace engine
