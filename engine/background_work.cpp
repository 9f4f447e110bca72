#include "engine/background_work.hpp"

#include <pthread.h>

#include <csignal>
#include <utility>

namespace engine {
namespace {

// The worker takes none of the signals that stop the program: they reach the frame thread, which
// stops in order (and whose wait for input they interrupt).
std::thread thread_without_stop_signals(std::function<void()> body) {
  sigset_t stops;
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stops, signal);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &stops, &before);
  std::thread made(std::move(body));
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return made;
}

}  // namespace

background_work::~background_work() {
  {
    std::lock_guard guard(lock_);
    closing_ = true;
  }
  posted_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void background_work::post(std::function<void()> piece) {
  {
    std::lock_guard guard(lock_);
    // The thread first: when it cannot be made, nothing is queued that no one would run.
    if (!worker_.joinable()) worker_ = thread_without_stop_signals([this] { run(); });
    queue_.push_back(std::move(piece));
    ++unfinished_;
  }
  posted_.notify_one();
}

void background_work::wait_idle() {
  std::unique_lock guard(lock_);
  drained_.wait(guard, [this] { return unfinished_ == 0; });
}

std::size_t background_work::unfinished() const {
  std::lock_guard guard(lock_);
  return unfinished_;
}

void background_work::run() {
  std::unique_lock guard(lock_);
  for (;;) {
    posted_.wait(guard, [this] { return closing_ || !queue_.empty(); });
    // Closing still runs what was posted before it: a write that was asked for is finished.
    if (queue_.empty()) return;
    std::function<void()> piece = std::move(queue_.front());
    queue_.pop_front();
    guard.unlock();
    piece();
    piece = nullptr;
    guard.lock();
    --unfinished_;
    if (unfinished_ == 0) drained_.notify_all();
  }
}

}  // namespace engine
