// The save files' reader under libFuzzer: file bytes -> string stream -> Base64 -> DES -> JSON ->
// records, for every file a life and the installation keep. The first byte picks the file and
// whether the rest is the file's bytes as they stand, or a JSON text that the game's own writer
// stores first (so that the record layer is reached past the cipher).
//
// What must hold: a read either gives a record or throws save_error, and a read, failed or not,
// leaves the file byte for byte as it was; a record that was read is written back by the game,
// and that file reads into the same record again (compared through its JSON text).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/settings.hpp"
#include "persistence/base_save.hpp"
#include "persistence/mi_class.hpp"
#include "persistence/nrbf_string_stream.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "persistence/save_error.hpp"
#include "world/json/json.hpp"

namespace {

using bytes = std::vector<std::uint8_t>;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "save reader fault: %s\n", what.c_str());
  std::abort();
}

bytes read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, const bytes& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
  if (!out) fault("cannot write " + path.string());
}

// One file of the save folder and how the game reads and writes its record.
struct save_file {
  const char* name;
  // The record's JSON text as the game reads it from the file (throws save_error).
  std::string (*read)();
  // Writes that record back as the game saves it.
  void (*write_back)(const std::string& text);
};

template <class Record>
std::string text_of(const Record& record) {
  return game::json::to_text(record);
}

const save_file files[] = {
    {"playerdata.bin", [] { return text_of(game::player_data::load()); },
     [](const std::string& text) {
       auto p = game::json::from_text<game::player_data>(text);
       game::player_data::save(p);
     }},
    {"save_data1/otherdate.bin",
     [] { return text_of(game::base_save::load_data<game::save_date>(game::save_date::counters_file(1))); },
     [](const std::string& text) {
       game::base_save::save_data(game::json::from_text<game::save_date>(text), game::save_date::counters_file(1));
     }},
    {"save_data1/random_name.bin", [] { return text_of(game::save_date::random_name_load(1)); },
     [](const std::string& text) {
       game::save_date::random_name_save(game::json::from_text<std::vector<std::string>>(text), 1);
     }},
    {"save_data1/savedate.bin", [] { return text_of(game::save_date::load(1, false)); },
     [](const std::string& text) {
       game::base_save::save_data(game::json::from_text<game::special_value>(text), game::save_date::world_state_file(1));
     }},
};
constexpr std::size_t file_count = std::size(files);

std::filesystem::path data_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // LIFESIM_SAVE_TEXT_OF=FILE prints the JSON text stored in a save file and exits: how the seeds
  // of the JSON-text inputs are made from a real save.
  if (const char* file = std::getenv("LIFESIM_SAVE_TEXT_OF")) {
    engine::settings::load(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content" / "settings.ini");
    auto text = game::mi_class::Decode(game::nrbf_string_stream::read(read_file(file)));
    if (!text) fault("not a save file");
    std::fwrite(text->data(), 1, text->size(), stdout);
    std::exit(0);
  }
  // LIFESIM_SAVE_FILE_OF=FILE prints the save file that stores the JSON text of FILE, as the game
  // writes it: how a small world's file seed is made from a real save's text with its lists cut.
  if (const char* file = std::getenv("LIFESIM_SAVE_FILE_OF")) {
    engine::settings::load(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content" / "settings.ini");
    const bytes text = read_file(file);
    const bytes stored = game::nrbf_string_stream::write(game::mi_class::Encode(std::string(text.begin(), text.end())));
    std::fwrite(stored.data(), 1, stored.size(), stdout);
    std::exit(0);
  }
  std::random_device seed;
  data_folder = std::filesystem::temp_directory_path() / ("lifesim-fuzz-save-" + std::to_string(seed()));
  std::filesystem::create_directories(data_folder / "game_data" / "save_data1");
  engine::app::set_persistent_data_path(data_folder);
  engine::app::set_content_path(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content");
  engine::settings::load(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content" / "settings.ini");
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(data_folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const save_file& file = files[(data[0] >> 1) % file_count];
  const bool as_json_text = (data[0] & 1) != 0;
  bytes content(data + 1, data + size);
  if (as_json_text) {
    const std::string text(content.begin(), content.end());
    try {
      content = game::nrbf_string_stream::write(game::mi_class::Encode(text));
    } catch (const game::save_error&) {
      return -1;  // a text the store cannot hold: not a file the game could have written
    }
  }
  const std::filesystem::path path = data_folder / "game_data" / file.name;
  std::filesystem::create_directories(path.parent_path());
  write_file(path, content);

  std::string first;
  try {
    first = file.read();
  } catch (const game::save_error&) {
    if (read_file(path) != content) fault(std::string("a failed read changed ") + file.name);
    return 0;
  } catch (const std::exception& error) {
    fault(std::string("reading ") + file.name + " threw other than save_error: " + error.what());
  }
  if (read_file(path) != content) fault(std::string("reading ") + file.name + " changed it");
  try {
    file.write_back(first);
  } catch (const std::exception& error) {
    fault(std::string("writing back ") + file.name + " threw: " + error.what());
  }
  std::string second;
  try {
    second = file.read();
  } catch (const std::exception& error) {
    fault(std::string("what the game wrote back to ") + file.name + " does not read: " + error.what());
  }
  if (first != second) fault(std::string("read, write, read of ") + file.name + " differs:\n" + first + "\n" + second);
  return 0;
}
