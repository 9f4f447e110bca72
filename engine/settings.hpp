#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The game's settings: "key = value" lines in content/settings.ini, each overridable by the
// environment variable LIFESIM_<KEY> (key in upper case). Lines starting with # are comments.
// Values that are secrets are read here and never written to the log.
class settings {
public:
  // Reads the settings file; a missing file leaves only the environment. Malformed lines throw.
  static void load(const std::filesystem::path& file);
  // The value of a key: the environment first, then the file, else nothing.
  static std::optional<std::string> get(const std::string& key);
  static std::string get_or(const std::string& key, const std::string& fallback);
  static bool get_flag(const std::string& key, bool fallback);
  // Sets a value in memory, above the file (tests).
  static void set(const std::string& key, std::string value);
  static void clear();
};

}  // namespace engine
