/*
 * Counts the live stop_hold objects in one lock-free atomic, which held reads without waiting for
 * a lock.
 */
#include "engine/stop_hold.hpp"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> holds{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the count");

}  // namespace

stop_hold::stop_hold() { holds.fetch_add(1); }
stop_hold::~stop_hold() { holds.fetch_sub(1); }
int stop_hold::held() { return holds.load(); }

}  // namespace engine
