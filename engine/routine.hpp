#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a suspended routine waits for.
enum class wait_kind { none, seconds, end_of_frame, next_frame };

// A timed routine: a C++20 coroutine that the frame loop resumes when its wait is over.
// Write it as a function returning `routine` that uses `co_await wait_seconds(s)`,
// `co_await wait_end_of_frame()` or `co_await next_frame()`, and start it with
// component::start_coroutine.
class routine {
public:
  struct promise_type {
    wait_kind wait = wait_kind::none;
    double wait_seconds = 0;
    std::exception_ptr failure;

    routine get_return_object() { return routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using handle_type = std::coroutine_handle<promise_type>;

  routine() = default;
  explicit routine(handle_type handle) : handle_(handle) {}
  routine(routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  routine& operator=(routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  routine(const routine&) = delete;
  routine& operator=(const routine&) = delete;
  ~routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame over to the frame loop.
  handle_type release() { return std::exchange(handle_, {}); }

private:
  handle_type handle_;
};

// Identifies a started routine so that it can be stopped; 0 is no routine.
struct routine_handle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const routine_handle&) const = default;
};

namespace detail {
struct wait_awaiter {
  wait_kind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type handle) const noexcept {
    handle.promise().wait = kind;
    handle.promise().wait_seconds = seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time.
inline detail::wait_awaiter wait_seconds(double seconds) { return {wait_kind::seconds, seconds}; }
// Waits for the end of the current frame, after every update and routine step.
inline detail::wait_awaiter wait_end_of_frame() { return {wait_kind::end_of_frame, 0}; }
// Waits one frame.
inline detail::wait_awaiter next_frame() { return {wait_kind::next_frame, 0}; }

}  // namespace engine
