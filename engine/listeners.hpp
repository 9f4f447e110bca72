#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.hpp"
#include "engine/errors.hpp"

namespace engine {

// The listeners of one control event, called in the order they were added. Each call is
// guarded: a listener that throws is logged with the place of the control that called it, the
// others still run, and the input that set it off is answered with the failure. Listeners added
// or removed while the event runs take effect from the next call.
template <class... Args>
class listeners {
public:
  using listener = std::function<void(Args...)>;

  void add_listener(listener call) { calls_.push_back(std::move(call)); }
  void remove_all_listeners() { calls_.clear(); }
  std::size_t count() const { return calls_.size(); }

  // Calls every listener on behalf of `control`; false when there was none to hear it.
  bool invoke(const component& control, const Args&... args) const {
    auto calls = calls_;
    for (auto& call : calls) {
      try {
        call(args...);
      } catch (...) {
        // The place costs a walk up the tree, so it is worked out only when something went wrong.
        note_listener_failure(log_current_exception(control.describe() + ": listener"));
      }
    }
    return !calls.empty();
  }

private:
  std::vector<listener> calls_;
};

}  // namespace engine
