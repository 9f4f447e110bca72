#pragma once

#include <filesystem>

namespace game {

// Folder operations of the save files.
class file_tool {
public:
  // Removes the folder at this full path with all its files and subfolders when it exists;
  // a missing folder is left missing. Throws save_error when the system refuses the removal.
  static void delete_directory(const std::filesystem::path& path);
};

}  // namespace game
