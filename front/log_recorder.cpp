/*
 * Gathers engine log entries through a subscription that lasts as long as the object, and hands
 * them over in batches.
 */
#include "front/log_recorder.hpp"

#include <utility>

namespace front {

// subscription_ is declared last, so the mutex and the list already exist when the first entry can
// arrive.
log_recorder::log_recorder()
    : subscription_(engine::log::subscribe([this](const engine::log_entry& entry) {
        std::lock_guard guard(lock_);
        lines_.push_back(entry);
      })) {}

log_recorder::~log_recorder() { engine::log::unsubscribe(subscription_); }

std::vector<engine::log_entry> log_recorder::take() {
  std::lock_guard guard(lock_);
  return std::exchange(lines_, {});
}

}  // namespace front
