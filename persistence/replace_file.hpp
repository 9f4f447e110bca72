#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace game {

// Writes a whole file without ever losing the one it replaces: the new bytes go to a temporary
// file beside the old one, are flushed to disk, and only then renamed over it. A failure at any
// step throws save_error, removes the temporary file and leaves the old file as it was; a stop of
// the application in the middle leaves either the old file or the new one, never a mix.
class replace_file {
public:
  // The bytes become the content of the file; its folder must exist.
  static void write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

  // Tests stand in for a crash between the flushed temporary file and the rename: the hook is
  // called with the temporary path at that moment, and whatever it throws ends the write there.
  // An empty function removes the hook.
  static void set_before_rename_hook(std::function<void(const std::filesystem::path& temporary)> hook);
};

}  // namespace game
