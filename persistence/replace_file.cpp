#include "persistence/replace_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "persistence/save_error.hpp"

namespace game {
namespace {

std::function<void(const std::filesystem::path&)>& before_rename_hook() {
  static std::function<void(const std::filesystem::path&)> hook;
  return hook;
}

save_error system_failure(const std::string& action, const std::filesystem::path& path) {
  return save_error("cannot " + action + " " + path.string() + ": " + std::generic_category().message(errno));
}

// Owns an open file descriptor; closes it when a step fails before the explicit close.
class open_file {
public:
  open_file(const std::filesystem::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;
  ~open_file() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

  // Closing can report a write that failed late, so its result counts.
  bool close() {
    int result = ::close(std::exchange(descriptor_, -1));
    return result == 0;
  }

private:
  int descriptor_;
};

// Removes the temporary file unless the write reached the rename.
class temporary_file_guard {
public:
  explicit temporary_file_guard(std::filesystem::path path) : path_(std::move(path)) {}
  temporary_file_guard(const temporary_file_guard&) = delete;
  temporary_file_guard& operator=(const temporary_file_guard&) = delete;
  ~temporary_file_guard() {
    if (!kept_) ::unlink(path_.c_str());
  }
  void keep() { kept_ = true; }

private:
  std::filesystem::path path_;
  bool kept_ = false;
};

void write_all(int descriptor, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (result < 0) {
      if (errno == EINTR) continue;
      throw system_failure("write", path);
    }
    written += static_cast<std::size_t>(result);
  }
}

}  // namespace

void replace_file::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary = target;
  temporary += ".saving";

  open_file file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.is_open()) throw system_failure("create", temporary);
  temporary_file_guard guard(temporary);
  write_all(file.descriptor(), bytes, temporary);
  if (::fsync(file.descriptor()) != 0) throw system_failure("flush", temporary);
  if (!file.close()) throw system_failure("close", temporary);

  if (auto& hook = before_rename_hook()) hook(temporary);

  if (std::rename(temporary.c_str(), target.c_str()) != 0) throw system_failure("replace", target);
  guard.keep();

  // The rename is done and the new file is in place; syncing the folder only makes the rename
  // itself survive a power cut, so a folder that cannot be synced is no reason to fail the save.
  open_file folder(target.parent_path().empty() ? "." : target.parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.is_open()) ::fsync(folder.descriptor());
}

void replace_file::set_before_rename_hook(std::function<void(const std::filesystem::path& temporary)> hook) {
  before_rename_hook() = std::move(hook);
}

}  // namespace game
