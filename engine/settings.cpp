/*
 * Keeps text settings in one process-wide map behind a mutex. load and set write to the map, while
 * get looks in the environment first, so a variable hides even a value given through set. get_or
 * and get_flag go through get and take no lock themselves. The last writer of a key wins, so a
 * load after a set replaces that key's value.
 */
#include "engine/settings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

struct settings_state {
  std::mutex lock;
  std::map<std::string, std::string> values;
};

settings_state& state() {
  static settings_state s;
  return s;
}

std::string trim(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string environment_name(const std::string& key) {
  std::string name = "LIFESIM_";
  for (char c : key) {
    // toupper needs an unsigned value, as a plain char may be negative. Only case changes:
    // "ui.scale" becomes LIFESIM_UI.SCALE.
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

}  // namespace

void settings::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return;
  // Lines gather here first, so a malformed one throws before the shared map changes, and the lock
  // is not held while reading.
  std::map<std::string, std::string> read;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string text = trim(line);
    if (text.empty() || text.front() == '#') continue;
    // The first '=' splits: "a = b=c" stores "b=c" under "a", and "a =" stores an empty value.
    auto eq = text.find('=');
    if (eq == std::string::npos || trim(text.substr(0, eq)).empty()) {
      throw std::runtime_error("settings: line " + std::to_string(number) + " of " + file.string() +
                               " is not \"key = value\"");
    }
    read[trim(text.substr(0, eq))] = trim(text.substr(eq + 1));
  }
  std::lock_guard guard(state().lock);
  for (auto& [key, value] : read) state().values.insert_or_assign(key, value);
}

std::optional<std::string> settings::get(const std::string& key) {
  if (const char* env = std::getenv(environment_name(key).c_str()); env != nullptr) return std::string(env);
  std::lock_guard guard(state().lock);
  auto found = state().values.find(key);
  if (found == state().values.end()) return std::nullopt;
  return found->second;
}

std::string settings::get_or(const std::string& key, const std::string& fallback) {
  return get(key).value_or(fallback);
}

bool settings::get_flag(const std::string& key, bool fallback) {
  auto value = get(key);
  if (!value) return fallback;
  std::string v = *value;
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  // An unrecognised word, or an empty value, counts as no answer.
  return fallback;
}

void settings::set(const std::string& key, std::string value) {
  std::lock_guard guard(state().lock);
  state().values.insert_or_assign(key, std::move(value));
}

void settings::clear() {
  std::lock_guard guard(state().lock);
  state().values.clear();
}

}  // namespace engine
