/*
 * Looks for a desktop in the environment, starts xdg-open as a child process and leaves the
 * waiting to a detached thread, so the caller is not held up.
 */
#include "front/browser_launcher.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace front {
namespace {

bool has_desktop() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as no desktop.
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

bool open_in_browser(const std::string& url) {
  if (!has_desktop()) return false;
  std::string program = "xdg-open";
  // The argument array takes non-const, null-terminated strings; these vectors own them and must
  // outlive the spawn call.
  std::vector<char> program_arg(program.begin(), program.end());
  program_arg.push_back('\0');
  std::vector<char> url_arg(url.begin(), url.end());
  url_arg.push_back('\0');
  std::vector<char*> argv{program_arg.data(), url_arg.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program_arg.data(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // xdg-open may stay as long as the browser it started; reap it whenever it ends.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace front
