/*
 * Finds the content text of a kind and serves its records as items, or nullopt without an asset.
 */
#include "world/item.hpp"

#include "world/catalogue.hpp"
#include "world/content_pack.hpp"

namespace game {

std::optional<item::catalogue_list> item::get_item_list(item_type kind) {
  const content_asset* asset = content::item_asset(kind);
  if (asset == nullptr) return std::nullopt;
  return catalogue::shared_records<item>(content::texts().*asset->text);
}

}  // namespace game
