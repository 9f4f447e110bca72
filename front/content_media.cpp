/*
 * Lists and loads pictures and sounds from a sequence of folders, each holding a "pictures" and a
 * "sounds" subfolder. Lookups try the folders in the order given and return the first file that
 * can be read, so earlier folders override later ones. Both lookups and listings accept a name
 * only if it passes is_media_name.
 */
#include "front/content_media.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace front {
namespace {

// A content file larger than this is a mistake in the pack, not something to send a phone.
constexpr std::uintmax_t largest_media_file = 32u * 1024 * 1024;

std::optional<media_file> read_media(const std::filesystem::path& file, const char* content_type) {
  std::error_code failure;
  if (!std::filesystem::is_regular_file(file, failure)) return std::nullopt;
  auto size = std::filesystem::file_size(file, failure);
  // Checked before the content is read, so an oversized file is not loaded into memory first.
  if (failure || size > largest_media_file) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  media_file media{content_type, std::string(std::istreambuf_iterator<char>(in), {})};
  return media;
}

// The allowed names with one of these endings in the subfolder of every folder, sorted, each once.
std::vector<std::string> names_in(const media_folders& folders, const char* subfolder,
                                  std::initializer_list<std::string_view> endings) {
  std::vector<std::string> names;
  std::error_code failure;
  for (auto& folder : folders) {
    // With the error code, a folder lacking this subfolder contributes no names instead of
    // throwing.
    for (auto it = std::filesystem::directory_iterator(folder / subfolder, failure);
         !failure && it != std::filesystem::directory_iterator(); it.increment(failure)) {
      if (!it->is_regular_file(failure)) continue;
      auto file = it->path().filename().string();
      for (auto ending : endings) {
        // "door.ogg" gives "door"; a file name shorter than the ending gives an empty stem, which
        // is_media_name refuses.
        auto stem = file.substr(0, file.size() >= ending.size() ? file.size() - ending.size() : 0);
        if (file.ends_with(ending) && is_media_name(stem)) names.push_back(stem);
      }
    }
    failure.clear();
  }
  std::sort(names.begin(), names.end());
  // std::unique drops only neighbouring duplicates, hence the sort. A sound present as both .ogg
  // and .wav is listed once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

std::vector<std::string> picture_names(const media_folders& folders) { return names_in(folders, "pictures", {".png"}); }

std::vector<std::string> sound_names(const media_folders& folders) { return names_in(folders, "sounds", {".ogg", ".wav"}); }

// Dots and slashes are refused, so a name cannot lead out of its subfolder.
bool is_media_name(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
         });
}

std::optional<media_file> find_picture(const media_folders& folders, std::string_view name) {
  if (!is_media_name(name)) return std::nullopt;
  for (auto& folder : folders) {
    if (auto png = read_media(folder / "pictures" / (std::string(name) + ".png"), "image/png")) return png;
  }
  return std::nullopt;
}

std::optional<media_file> find_sound(const media_folders& folders, std::string_view name) {
  if (!is_media_name(name)) return std::nullopt;
  for (auto& folder : folders) {
    // Ogg wins within one folder, yet a .wav in an earlier folder beats an .ogg in a later one.
    if (auto ogg = read_media(folder / "sounds" / (std::string(name) + ".ogg"), "audio/ogg")) return ogg;
    if (auto wav = read_media(folder / "sounds" / (std::string(name) + ".wav"), "audio/wav")) return wav;
  }
  return std::nullopt;
}

}  // namespace front
