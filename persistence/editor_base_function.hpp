#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "persistence/save_error.hpp"
#include "world/json/json.hpp"

namespace game {

// A plain pair for looking at records by hand: a record as UTF-8 JSON at a full path, without
// the cipher and the stream of the save files. No save file goes through it.
class editor_base_function {
public:
  // Writes the record's JSON text to the file at that full path; its folder must exist.
  template <class Record>
  static void save_data(const Record& data, const std::filesystem::path& path) {
    save_text(json::to_text(data), path);
  }

  // Reads a record from the JSON text of the file at that full path. A missing file or a text
  // that does not fit the record throws save_error naming the file.
  template <class Record>
  static Record load_data(const std::filesystem::path& path) {
    const std::string text = load_text(path);
    try {
      return json::from_text<Record>(text);
    } catch (const json::read_error& error) {
      throw save_error("cannot load " + path.string() + ": its record does not read: " + error.what());
    }
  }

  static void save_text(const std::string& json_text, const std::filesystem::path& path);
  static std::string load_text(const std::filesystem::path& path);
};

}  // namespace game
