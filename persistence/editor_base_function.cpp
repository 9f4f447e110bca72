/*
 * Moves raw text between a string and a file: saving hands its bytes to replace_file, and loading
 * reads the whole file in binary mode, so no line ending is changed.
 */
#include "persistence/editor_base_function.hpp"

#include <fstream>
#include <sstream>

#include "persistence/replace_file.hpp"

namespace game {

void editor_base_function::save_text(const std::string& json_text, const std::filesystem::path& path) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(json_text.data());
  replace_file::write(path, std::span<const std::uint8_t>(bytes, json_text.size()));
}

std::string editor_base_function::load_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw save_error("cannot open " + path.string());
  std::ostringstream text;
  // An empty file gives an empty string: inserting nothing sets the fail bit of text, not of in.
  text << in.rdbuf();
  if (!in.good() && !in.eof()) throw save_error("cannot read " + path.string());
  return text.str();
}

}  // namespace game
