/*
 * Carries JSON text to disk and back: a save goes through mi_class::Encode, then
 * nrbf_string_stream::write, then replace_file::write, and a load undoes the layers in reverse.
 * Both directions first resolve the name with path_of and make the save folder. Errors from the
 * inner layers are caught as save_error and thrown again with the file's name in front, so the
 * caller learns which file failed.
 */
#include "persistence/base_save.hpp"

#include <fstream>
#include <system_error>
#include <vector>

#include "engine/app.hpp"
#include "persistence/mi_class.hpp"
#include "persistence/nrbf_string_stream.hpp"
#include "persistence/replace_file.hpp"
#include "persistence/save_error.hpp"

namespace game {
namespace {

void make_save_folder() {
  std::filesystem::path folder = base_save::save_folder();
  std::error_code error;
  // A folder that already exists is no error here, so this can run before every save and load.
  std::filesystem::create_directories(folder, error);
  if (error) throw save_error("cannot create the save folder " + folder.string() + ": " + error.message());
}

bool file_exists(const std::filesystem::path& path) {
  std::error_code error;
  bool exists = std::filesystem::exists(path, error);
  // A failed lookup must not pass for a missing file, since load_text answers a missing file by
  // writing the default.
  if (error) throw save_error("cannot look for the save file " + path.string() + ": " + error.message());
  return exists;
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
  std::error_code error;
  // A directory passes file_exists and is stopped here.
  if (!std::filesystem::is_regular_file(path, error)) throw save_error(path.string() + " is not a file");
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw save_error("cannot read the size of " + path.string() + ": " + error.message());
  std::ifstream in(path, std::ios::binary);
  if (!in) throw save_error("cannot open " + path.string());
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read throws, so a partly read file never reaches the decoder. An empty file passes
  // with 0 bytes and is left to the stream reader.
  if (static_cast<std::uintmax_t>(in.gcount()) != size) throw save_error("cannot read the whole of " + path.string());
  return bytes;
}

}  // namespace

std::filesystem::path base_save::save_folder() { return engine::app::persistent_data_path() / "game_data"; }

std::filesystem::path base_save::path_of(const std::string& filename) {
  std::filesystem::path name(filename);
  // A relative name with a folder in it, such as a/b, passes; a/ has no file name and throws.
  if (name.empty() || name.is_absolute() || !name.has_filename()) {
    throw save_error("\"" + filename + "\" is not the name of a file in the save folder");
  }
  return save_folder() / name;
}

void base_save::save_text(const std::string& filename, std::string_view json_text) {
  // The text is enciphered before save_encoded touches the disk, so a failure there leaves even
  // the folder unmade.
  save_encoded(filename, encoded_for(filename, json_text));
}

std::string base_save::encoded_for(const std::string& filename, std::string_view json_text) {
  try {
    return mi_class::Encode(json_text);
  } catch (const save_error& error) {
    throw save_error("cannot save " + filename + ": " + error.what());
  }
}

void base_save::save_encoded(const std::string& filename, std::string_view encoded_text) {
  // Outside the try because the error from path_of already quotes the name.
  std::filesystem::path path = path_of(filename);
  make_save_folder();
  try {
    replace_file::write(path, nrbf_string_stream::write(encoded_text));
  } catch (const save_error& error) {
    throw save_error("cannot save " + filename + ": " + error.what());
  }
}

std::optional<std::string> base_save::load_text_if_present(const std::string& filename) {
  std::filesystem::path path = path_of(filename);
  make_save_folder();
  if (!file_exists(path)) return std::nullopt;
  try {
    std::vector<std::uint8_t> bytes = read_bytes(path);
    std::optional<std::string> text = mi_class::Decode(nrbf_string_stream::read(bytes));
    // Thrown rather than returned as nothing: nothing means that no file exists, and load_text
    // would then write the default over the damaged one.
    if (!text) throw save_error("the stored text is not valid Base64");
    return text;
  } catch (const save_error& error) {
    throw save_error("cannot load " + filename + ": " + error.what());
  }
}

std::string base_save::load_text(const std::string& filename, std::string_view default_json_text) {
  if (auto text = load_text_if_present(filename)) return *text;
  save_text(filename, default_json_text);
  // The default is returned as given, without reading the new file back, and only once the save
  // has succeeded.
  return std::string(default_json_text);
}

}  // namespace game
