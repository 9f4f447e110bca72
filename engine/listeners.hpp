#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/errors.hpp"

namespace engine {

// The listeners of one control event, called in the order they were added. Each call is
// guarded: a listener that throws is logged and the others still run. Listeners added or
// removed while the event runs take effect from the next call.
template <class... Args>
class listeners {
public:
  using listener = std::function<void(Args...)>;

  void add_listener(listener call) { calls_.push_back(std::move(call)); }
  void remove_all_listeners() { calls_.clear(); }
  std::size_t count() const { return calls_.size(); }

  void invoke(const Args&... args) const {
    auto calls = calls_;
    for (auto& call : calls) {
      guarded("listener", [&] { call(args...); });
    }
  }

private:
  std::vector<listener> calls_;
};

}  // namespace engine
