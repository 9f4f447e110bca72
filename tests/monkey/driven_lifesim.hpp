#pragma once

// The built lifesim run headless as a child process and talked to through pipes: each command is
// written when the caller chooses, and its answer line read back, so that a player can be played
// against it press by press and the program killed between two commands or during one.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/child_exit.hpp"

extern char** environ;

namespace app_test {

class driven_lifesim {
public:
  driven_lifesim(const std::string& binary, const std::filesystem::path& data, std::uint64_t seed,
                 std::filesystem::path err_path)
      : err_path_(std::move(err_path)) {
    // A command written after the program ended must fail, not end the caller.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments = {binary, "--headless", "--data-dir", data.string(), "--seed",
                                          std::to_string(seed)};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    int commands[2] = {-1, -1};
    int answers[2] = {-1, -1};
    if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) {
      throw std::runtime_error("cannot make the pipes of " + binary);
    }
    const std::string err = err_path_.string();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + binary);
    if (pid_ == 0) {
      // Only calls that are safe between fork and exec in a program with threads.
      const int err_file = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err_file < 0 || ::dup2(commands[0], 0) != 0 || ::dup2(answers[1], 1) != 1 || ::dup2(err_file, 2) != 2) {
        ::_exit(126);
      }
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
    ::close(commands[0]);
    ::close(answers[1]);
    in_ = commands[1];
    out_ = answers[0];
  }
  ~driven_lifesim() {
    kill_now();
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
  }
  driven_lifesim(const driven_lifesim&) = delete;
  driven_lifesim& operator=(const driven_lifesim&) = delete;

  // Sends one command and waits up to `patience` for its answer; nothing once the program has
  // ended (or gave no answer in time, which `timed_out` then says).
  std::optional<nlohmann::json> send(const nlohmann::json& command,
                                     std::chrono::milliseconds patience = std::chrono::seconds(300)) {
    if (!write_line(command.dump() + '\n')) return std::nullopt;
    auto answer = read_answer(patience);
    // LIFESIM_MONKEY_TRACE=1 shows every command and its answer on the error stream.
    static const bool traced = std::getenv("LIFESIM_MONKEY_TRACE") != nullptr;
    if (traced) std::cerr << "> " << command.dump() << "\n< " << (answer ? answer->dump().substr(0, 4000) : "(none)") << '\n';
    return answer;
  }
  // Writes a command without waiting for its answer.
  bool write_line(const std::string& line) {
    if (in_ < 0) return false;
    std::size_t done = 0;
    while (done < line.size()) {
      const ssize_t wrote = ::write(in_, line.data() + done, line.size() - done);
      if (wrote <= 0) return false;
      done += static_cast<std::size_t>(wrote);
    }
    return true;
  }
  std::optional<nlohmann::json> read_answer(std::chrono::milliseconds patience) {
    timed_out_ = false;
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
      const auto end = buffer_.find('\n');
      if (end != std::string::npos) {
        const std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_discarded()) throw std::runtime_error("an answer that is not JSON: " + line);
        return parsed;
      }
      if (out_ < 0) return std::nullopt;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        timed_out_ = true;
        return std::nullopt;
      }
      pollfd ready{out_, POLLIN, 0};
      const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
      if (polled <= 0) continue;
      char chunk[65536];
      const ssize_t got = ::read(out_, chunk, sizeof chunk);
      if (got <= 0) {
        ::close(out_);
        out_ = -1;
        continue;
      }
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }
  bool timed_out() const { return timed_out_; }

  // The exit code (128 + signal for a signal) once the program ended within `patience`.
  std::optional<int> wait(std::chrono::milliseconds patience) {
    return test_support::wait_for_exit(pid_, exit_code_, patience, std::chrono::milliseconds(5));
  }
  void kill_now() {
    if (exit_code_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    exit_code_ = 128 + SIGKILL;
  }
  pid_t pid() const { return pid_; }
  std::string err() const {
    std::ifstream in(err_path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

private:
  std::filesystem::path err_path_;
  pid_t pid_ = 0;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
  bool timed_out_ = false;
  std::optional<int> exit_code_;
};

}  // namespace app_test
