#pragma once

// Runs the built lifesim as a child process for the tests of the program as a whole: standard
// input from /dev/null or a file of commands, standard output and error into files that the test
// reads, and a file-size limit when a test asks for one.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_exit.hpp"

extern char** environ;

namespace app_test {

class lifesim_process {
public:
  // `file_size_limit` (bytes) is set as the child's RLIMIT_FSIZE before it runs the program, as
  // `ulimit -f` would.
  explicit lifesim_process(std::vector<std::string> arguments, const std::string& input = "/dev/null",
                           std::optional<rlim_t> file_size_limit = std::nullopt) {
    static int runs = 0;
    auto stem = std::filesystem::temp_directory_path() /
                ("lifesim-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    out_path_ = stem.string() + ".out";
    err_path_ = stem.string() + ".err";
    arguments.insert(arguments.begin(), LIFESIM_BINARY);
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + arguments[0]);
    if (pid_ == 0) {
      // Only calls that are safe between fork and exec in a program with threads.
      if (!redirect(0, input.c_str(), O_RDONLY) || !redirect(1, out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC) ||
          !redirect(2, err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC)) {
        ::_exit(126);
      }
      if (file_size_limit) {
        rlimit limit{*file_size_limit, *file_size_limit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
      }
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
  }
  ~lifesim_process() {
    if (!exit_code_) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(out_path_, ignored);
    std::filesystem::remove(err_path_, ignored);
  }
  lifesim_process(const lifesim_process&) = delete;
  lifesim_process& operator=(const lifesim_process&) = delete;

  // The exit code once the program ended within `patience`; nothing while it runs on.
  std::optional<int> wait(std::chrono::milliseconds patience) {
    return test_support::wait_for_exit(pid_, exit_code_, patience, std::chrono::milliseconds(20));
  }
  void stop() {
    if (!exit_code_) ::kill(pid_, SIGTERM);
    wait(std::chrono::seconds(20));
  }

  pid_t pid() const { return pid_; }
  std::string out() const { return read(out_path_); }
  std::string err() const { return read(err_path_); }

  // The port of the address it printed, waiting for it up to `patience`; 0 if none came.
  int printed_port(std::chrono::milliseconds patience) {
    auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
      auto text = out();
      auto at = text.find("http://127.0.0.1:");
      if (at != std::string::npos && text.find("/?token=", at) != std::string::npos) {
        return std::stoi(text.substr(at + 17));
      }
      if (wait(std::chrono::milliseconds(0))) return 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }

private:
  static bool redirect(int target, const char* path, int flags) {
    int descriptor = ::open(path, flags, 0600);
    if (descriptor < 0) return false;
    bool moved = ::dup2(descriptor, target) == target;
    ::close(descriptor);
    return moved;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  pid_t pid_ = 0;
  std::optional<int> exit_code_;
  std::string out_path_;
  std::string err_path_;
};

}  // namespace app_test
