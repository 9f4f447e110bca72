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
std::vector<std::string> read_numbered_assets(const std::filesystem::path& folder, const content_asset& asset) {
  std::vector<std::string> parts;
  for (std::size_t number = 0;; ++number) {
    const auto file = folder / asset.part_file_name(number);
    if (!std::filesystem::exists(file)) break;
    parts.push_back(read_asset(file));
  }
  if (parts.empty()) throw std::runtime_error("content asset missing: " + (folder / asset.file_name()).string());
  return parts;
}

std::weak_ptr<const content_pack>& registered() {
  static std::weak_ptr<const content_pack> pack;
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

namespace content {

const content_pack& texts() {
  const std::shared_ptr<const content_pack> pack = registered().lock();
  if (!pack) throw std::logic_error("no content pack is loaded: the persistent manager is missing");
  return *pack;
}

void install(std::weak_ptr<const content_pack> pack) { registered() = std::move(pack); }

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
