#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

// What the panels asked to be told at one moment of the game screen, in the order they asked.
// The panels sit above the controller, so the controller runs the hook without knowing who
// listens; each panel adds its listener when it wakes.
template <class... Args>
class screen_hook {
public:
  void add(std::function<void(Args...)> call) { calls_.push_back(std::move(call)); }

  // Runs every listener in order. One that throws stops the rest, as the direct calls it stands
  // for would have: the error goes to whoever asked for the moment.
  void run(const Args&... args) const {
    const auto calls = calls_;
    for (const auto& call : calls) call(args...);
  }

private:
  std::vector<std::function<void(Args...)>> calls_;
};

}  // namespace game
