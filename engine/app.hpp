#pragma once

#include <atomic>
#include <filesystem>
#include <string>

namespace engine {

// The application as the game sees it: where it may keep files, what version it is, what kind of
// build runs, and the request to quit. One per process; main() fills it from the command line.
class app {
public:
  // The private data folder; from --data-dir, else $XDG_DATA_HOME/lifesim, else ~/.local/share/lifesim.
  static std::filesystem::path persistent_data_path();
  static void set_persistent_data_path(std::filesystem::path folder);
  // The folder that the rules above give when no --data-dir was given.
  static std::filesystem::path default_data_path();

  // The content pack (JSON assets, pictures, sounds, settings); --content-dir, else the one built in.
  static std::filesystem::path content_path();
  static void set_content_path(std::filesystem::path folder);

  static std::string version();
  static void set_version(std::string text);

  // The original ran in a desktop editor during development; we never do.
  static bool is_editor() { return false; }

  // A debug build shows more in the error panel; the flag comes from the settings.
  static bool is_debug_build();
  static void set_debug_build(bool on);

  static bool run_in_background();
  static void set_run_in_background(bool on);

  // Asks the frame loop to end after the current frame.
  static void quit();
  static bool quit_requested();
  // Clears the request; the loop does it when it starts, and tests between cases.
  static void reset_quit();
};

}  // namespace engine
