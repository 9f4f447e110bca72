#include "app/start_check.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "persistence/cipher_key.hpp"
#include "persistence/save_error.hpp"
#include "world/content_check.hpp"
#include "world/content_pack.hpp"
#include "world/json/json_node.hpp"
#include "world/json/read_error.hpp"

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
  std::optional<game::checked_pack> unused;
  return check_content_folder(folder, unused);
}

std::optional<std::string> check_content_folder(const std::filesystem::path& folder,
                                                std::optional<game::checked_pack>& read) {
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
  // Loaded as the game loads them, each file read once, and checked by the game's own content
  // check, so that what passes here is what the game can play with.
  auto pack = std::make_unique<game::content_pack>();
  try {
    pack->load_assets(assets);
  } catch (const std::exception& error) {
    return "the content folder " + quoted(folder) + " is incomplete: " + error.what();
  }
  std::vector<game::content_fault> faults = game::check_content(*pack);
  // The title menu's achievement handbook sits beside the pack; the menu reads it itself.
  std::string handbook;
  if (auto problem = read_file(assets / game::achievement_handbook_file, handbook)) {
    faults.push_back({std::string(game::achievement_handbook_file), "", "the title menu's handbook " + *problem});
  } else {
    for (game::content_fault& fault : game::check_achievement_handbook(handbook)) faults.push_back(std::move(fault));
  }
  // The files the check could not read: the ones that are not JSON at all stop the start, the
  // others (JSON of the wrong shape) are faults the error panel shows while the game plays.
  std::set<std::string, std::less<>> not_read;
  for (const game::content_fault& fault : faults) {
    if (fault.record.empty() && fault.problem.starts_with("does not parse")) not_read.insert(fault.asset);
  }
  auto unreadable = [&](std::string_view asset_text, const std::string& file_name) -> std::optional<std::string> {
    if (!not_read.contains(file_name)) return std::nullopt;
    try {
      game::json::json_document document(asset_text);
    } catch (const game::json::read_error& error) {
      return "the content file " + quoted(assets / file_name) + " is not JSON the game reads: " + error.what();
    }
    return std::nullopt;
  };
  for (const game::content_asset& asset : game::content_assets) {
    if (asset.plain_text) continue;
    if (asset.numbered == nullptr) {
      if (auto problem = unreadable((*pack).*asset.text, asset.file_name())) return problem;
      continue;
    }
    const std::vector<game::asset_text>& parts = (*pack).*asset.numbered;
    for (std::size_t number = 0; number < parts.size(); ++number) {
      if (auto problem = unreadable(parts.at(number), asset.part_file_name(number))) return problem;
    }
  }
  read = game::checked_pack{assets, std::move(pack), std::move(faults)};
  return std::nullopt;
}

std::optional<std::string> check_settings() {
  try {
    game::cipher_key::from_settings();
  } catch (const game::save_error& error) {
    return error.what();
  }
  return std::nullopt;
}
