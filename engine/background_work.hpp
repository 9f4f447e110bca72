#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Work that runs beside the frames, one piece after another in the order it was posted, on one
// thread of its own (started with the first piece). A piece sees only what it was given: it never
// reads the scene, which the frame thread goes on changing. Whoever waits for a piece's result
// looks for it from the frame thread. The destructor waits for every piece already posted, so a
// piece that has begun always ends.
class background_work {
public:
  background_work() = default;
  ~background_work();
  background_work(const background_work&) = delete;
  background_work& operator=(const background_work&) = delete;

  // Queues a piece of work. It must not throw: it keeps its own failure for whoever waits.
  void post(std::function<void()> piece);
  // Blocks until every piece posted so far has run.
  void wait_idle();
  // Pieces posted and not yet run to their end.
  std::size_t unfinished() const;

private:
  void run();

  mutable std::mutex lock_;
  std::condition_variable posted_;
  std::condition_variable drained_;
  std::deque<std::function<void()>> queue_;
  // Pieces queued or running.
  std::size_t unfinished_ = 0;
  bool closing_ = false;
  std::thread worker_;
};

}  // namespace engine
