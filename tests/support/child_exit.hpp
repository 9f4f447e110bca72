#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <thread>

namespace test_support {

// Waits up to `patience` for the child `pid` to end, looking every `poll`; once it has, `exit_code`
// holds its exit code (128 + the signal for a signal) and is returned. Nothing while it runs on.
inline std::optional<int> wait_for_exit(pid_t pid, std::optional<int>& exit_code, std::chrono::milliseconds patience,
                                        std::chrono::milliseconds poll) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (!exit_code) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(poll);
  }
  return exit_code;
}

}  // namespace test_support
