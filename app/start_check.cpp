#include "app/start_check.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

namespace {

// Appending to a named string keeps GCC 12's restrict warning on literal + string quiet.
std::string quoted(const std::filesystem::path& path) {
  std::string text = "'";
  text += path.string();
  text += '\'';
  return text;
}

// Reads a whole file, or says why it cannot.
std::optional<std::string> read_file(const std::filesystem::path& file, std::string& text) {
  std::error_code failure;
  if (!std::filesystem::is_regular_file(file, failure)) return "is missing or not a file";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be opened for reading";
  text.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return "cannot be read";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> check_data_folder(const std::filesystem::path& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) return "cannot make the data folder " + quoted(folder) + ": " + failure.message();
  if (!std::filesystem::is_directory(folder, failure)) {
    return "the data folder " + quoted(folder) + " is not a folder";
  }
  auto probe = folder / (".lifesim-write-check-" + std::to_string(::getpid()));
  int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written = descriptor >= 0 && ::write(descriptor, "ok", 2) == 2;
  int why = errno;
  if (descriptor >= 0 && ::close(descriptor) != 0 && written) {
    written = false;
    why = errno;
  }
  if (!written) {
    std::filesystem::remove(probe, failure);
    return "cannot write in the data folder " + quoted(folder) + ": " + std::generic_category().message(why);
  }
  std::filesystem::remove(probe, failure);
  if (failure) return "cannot remove a file from the data folder " + quoted(folder) + ": " + failure.message();
  return std::nullopt;
}

std::optional<std::string> check_content_folder(const std::filesystem::path& folder) {
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) {
    return "the content folder " + quoted(folder) + " is missing or not a folder";
  }
  std::string text;
  if (auto problem = read_file(folder / "settings.ini", text)) {
    return "the content folder " + quoted(folder) + " has no readable settings.ini: it " + *problem;
  }
  auto assets = folder / "text";
  if (!std::filesystem::is_directory(assets, failure)) {
    return "the content folder " + quoted(folder) + " has no text/ folder of JSON assets";
  }
  int found = 0;
  for (auto it = std::filesystem::directory_iterator(assets, failure); !failure && it != std::filesystem::directory_iterator();
       it.increment(failure)) {
    if (it->path().extension() != ".json") continue;
    ++found;
    if (auto problem = read_file(it->path(), text)) return "the content file " + quoted(it->path()) + " " + *problem;
    if (!nlohmann::json::accept(text)) return "the content file " + quoted(it->path()) + " is not well-formed JSON";
  }
  if (failure) return "cannot list the content folder " + quoted(assets) + ": " + failure.message();
  if (found == 0) return "the content folder " + quoted(assets) + " holds no JSON assets";
  return std::nullopt;
}
