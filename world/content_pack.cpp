#include "world/content_pack.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/app.hpp"

namespace game {

namespace {

std::string read_asset(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("content asset missing: " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files of a numbered asset, in number order, up to the first number that has none.
std::vector<asset_text> read_numbered_assets(const std::filesystem::path& folder, const content_asset& asset) {
  std::vector<asset_text> parts;
  for (std::size_t number = 0;; ++number) {
    const auto file = folder / asset.part_file_name(number);
    if (!std::filesystem::exists(file)) break;
    parts.emplace_back(read_asset(file));
  }
  if (parts.empty()) throw std::runtime_error("content asset missing: " + (folder / asset.file_name()).string());
  return parts;
}

// The registered pack: its handle tells whether it is still there, the pointer is what it holds
// (reading it needs no count of its own, and a lookup asks for the pack at every call).
struct registration {
  std::weak_ptr<const content_pack> handle;
  const content_pack* pack = nullptr;
};

registration& registered() {
  static registration pack;
  return pack;
}

}  // namespace

std::string content_asset::file_name() const {
  if (numbered != nullptr) return part_file_name(0);
  return std::string(stem) + (plain_text ? ".txt" : ".json");
}

std::string content_asset::part_file_name(std::size_t number) const {
  return std::string(stem) + "_" + std::to_string(number) + ".json";
}

std::filesystem::path content_pack::text_folder() { return engine::app::content_path() / "text"; }

void content_pack::load_assets(const std::filesystem::path& folder) {
  for (const content_asset& asset : content_assets) {
    if (asset.numbered != nullptr) {
      this->*asset.numbered = read_numbered_assets(folder, asset);
    } else {
      this->*asset.text = read_asset(folder / asset.file_name());
    }
  }
}

void content_pack::take_assets(content_pack& from) {
  for (const content_asset& asset : content_assets) {
    if (asset.numbered != nullptr) {
      this->*asset.numbered = std::move(from.*asset.numbered);
      (from.*asset.numbered).clear();
    } else {
      this->*asset.text = std::move(from.*asset.text);
    }
  }
}

namespace content {

const content_pack& texts() {
  const registration& now = registered();
  if (now.pack == nullptr || now.handle.expired()) {
    throw std::logic_error("no content pack is loaded: the persistent manager is missing");
  }
  return *now.pack;
}

void install(std::weak_ptr<const content_pack> pack) {
  const std::shared_ptr<const content_pack> held = pack.lock();
  registered() = {std::move(pack), held.get()};
}

const content_asset* item_asset(item_type kind) {
  for (const content_asset& asset : content_assets) {
    if (asset.items_of == kind) return &asset;
  }
  return nullptr;
}

const content_asset* task_asset(team_type sect) {
  for (const content_asset& asset : content_assets) {
    if (asset.tasks_of == sect) return &asset;
  }
  return nullptr;
}

}  // namespace content
}  // namespace game
