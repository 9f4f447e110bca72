/*
 * Deletes a folder tree through error codes, so that a refusal by the system becomes a save_error
 * naming the folder.
 */
#include "persistence/file_tool.hpp"

#include <system_error>

#include "persistence/save_error.hpp"

namespace game {

void file_tool::delete_directory(const std::filesystem::path& path) {
  std::error_code error;
  bool is_folder = std::filesystem::is_directory(path, error);
  // A missing path may set the error too, but counts as already deleted.
  if (error && error != std::errc::no_such_file_or_directory) {
    throw save_error("cannot look at the folder " + path.string() + ": " + error.message());
  }
  // A plain file at this path is left alone as well.
  if (!is_folder) return;
  std::filesystem::remove_all(path, error);
  if (error) throw save_error("cannot remove the folder " + path.string() + ": " + error.message());
}

}  // namespace game
