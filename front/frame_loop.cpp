#include "front/frame_loop.hpp"

#include <algorithm>
#include <chrono>

#include "engine/app.hpp"

namespace front {

void run_frame_loop(engine::runtime& rt) {
  using clock = std::chrono::steady_clock;
  constexpr auto frame_period = std::chrono::microseconds(16'667);
  constexpr double longest_frame_seconds = 0.1;
  auto last = clock::now();
  auto next = last + frame_period;
  while (!engine::app::quit_requested()) {
    auto now = clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    rt.frame(std::min(elapsed, longest_frame_seconds));
    now = clock::now();
    // After a stall, start counting from now rather than running a burst of frames to catch up.
    if (next < now) next = now;
    // An input cuts the wait short: its frame runs at once, and the next one keeps its time.
    if (!rt.wait_for_input(next)) next += frame_period;
  }
}

}  // namespace front
