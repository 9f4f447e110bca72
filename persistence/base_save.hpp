#pragma once

#include <filesystem>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_error.hpp"
#include "world/json/json.hpp"

namespace game {

// Every file that the game keeps between runs goes through here: the record as JSON text,
// enciphered by mi_class, stored as the one string of an MS-NRBF stream in a file of the save
// folder. Nothing is cached; each load reads its file anew and each save writes it whole.
// Every failure throws save_error and leaves the files as they were.
class base_save {
public:
  // The folder of all save files: the application's data folder + "/game_data".
  static std::filesystem::path save_folder();

  // Writes the JSON text to the file of that name in the save folder, making the save folder when
  // missing (not a folder inside it: a life folder must exist already). The previous file is
  // replaced only once the new one is completely on disk.
  static void save_text(const std::string& filename, std::string_view json_text);
  // The same with the text already through mi_class (Encode or an encoder of its own).
  static void save_encoded(const std::string& filename, std::string_view encoded_text);
  // mi_class::Encode of the text, failing as a save of that file fails.
  static std::string encoded_for(const std::string& filename, std::string_view json_text);

  // The JSON text of the file; a missing file is first written with the default text, which is
  // then returned. Makes the save folder when missing. A file that cannot be read throws and is
  // left byte for byte as it was.
  static std::string load_text(const std::string& filename, std::string_view default_json_text);

  // The JSON text of the file, or nothing when there is no such file (and then nothing is written).
  // Makes the save folder when missing.
  static std::optional<std::string> load_text_if_present(const std::string& filename);

  // Writes a record as its JSON text (see save_text). A record that has no such text (a date
  // outside the years 1 to 9999, a string that is not UTF-8) fails as any save does, with
  // save_error, and nothing is written.
  template <class Record>
  static void save_data(const Record& data, const std::string& filename) {
    std::string text;
    try {
      text = json::to_text(data);
    } catch (const std::exception& error) {
      throw save_error("cannot save " + filename + ": its record cannot be written: " + error.what());
    }
    save_text(filename, text);
  }

  // Reads a record from its file; a missing file is written with a default-made record, which is
  // returned as it is (not read back from its text). A text that does not fit the record throws
  // save_error naming the file.
  template <class Record>
  static Record load_data(const std::string& filename) {
    Record fresh{};
    auto text = load_text_if_present(filename);
    if (!text) {
      save_data(fresh, filename);
      return fresh;
    }
    try {
      return json::from_text<Record>(*text);
    } catch (const json::read_error& error) {
      throw save_error("cannot load " + filename + ": its record does not read: " + error.what());
    }
  }

  // The full path of a file of the save folder. Throws save_error for an empty or absolute name.
  static std::filesystem::path path_of(const std::string& filename);
};

}  // namespace game
