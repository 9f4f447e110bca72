/*
 * Holds the process-wide settings in one state object behind a mutex. Getters return copies made
 * under the lock, so a caller never holds a reference that a setter could change. The quit request
 * is a separate atomic flag and needs no lock.
 */
#include "engine/app.hpp"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct app_state {
  std::mutex lock;
  std::filesystem::path data_path;
  std::filesystem::path content_path = LIFESIM_CONTENT_DIR;
  std::string version = "0.1.0";
  bool debug_build = false;
  bool run_in_background = false;
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
app_state& state() {
  static app_state s;
  return s;
}

std::atomic<bool> quit_flag{false};

}  // namespace

// A variable that is set but empty counts as unset. Takes no lock, which lets
// persistent_data_path() call it while holding the non-recursive mutex.
std::filesystem::path app::default_data_path() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "lifesim";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "lifesim";
  }
  return std::filesystem::current_path() / "lifesim-data";
}

std::filesystem::path app::persistent_data_path() {
  std::lock_guard guard(state().lock);
  // The first read settles the folder, and later changes to the environment have no effect;
  // setting an empty path makes the next read work it out again.
  if (state().data_path.empty()) state().data_path = default_data_path();
  return state().data_path;
}

void app::set_persistent_data_path(std::filesystem::path folder) {
  std::lock_guard guard(state().lock);
  state().data_path = std::move(folder);
}

std::filesystem::path app::content_path() {
  std::lock_guard guard(state().lock);
  return state().content_path;
}

void app::set_content_path(std::filesystem::path folder) {
  std::lock_guard guard(state().lock);
  state().content_path = std::move(folder);
}

std::string app::version() {
  std::lock_guard guard(state().lock);
  return state().version;
}

void app::set_version(std::string text) {
  std::lock_guard guard(state().lock);
  state().version = std::move(text);
}

bool app::is_debug_build() {
  std::lock_guard guard(state().lock);
  return state().debug_build;
}

void app::set_debug_build(bool on) {
  std::lock_guard guard(state().lock);
  state().debug_build = on;
}

bool app::run_in_background() {
  std::lock_guard guard(state().lock);
  return state().run_in_background;
}

void app::set_run_in_background(bool on) {
  std::lock_guard guard(state().lock);
  state().run_in_background = on;
}

void app::quit() { quit_flag = true; }
bool app::quit_requested() { return quit_flag; }
void app::reset_quit() { quit_flag = false; }

}  // namespace engine
