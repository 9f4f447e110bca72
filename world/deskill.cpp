/*
 * Builds one trait list in id order by walking the asset table and appending copies of each trait
 * asset's records, so a caller may edit the result freely.
 */
#include "world/deskill.hpp"

#include <algorithm>
#include <utility>

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"
#include "world/ids/deskill.hpp"

namespace game {

catalogue::fresh_list<deskill> deskill::process_deskill_data(const asset_text& text) {
  return catalogue::records<deskill>(text);
}

std::vector<deskill> deskill::get_all_deskill() {
  const content_pack& m = content::texts();
  std::vector<deskill> all;
  for (const content_asset& asset : content_assets) {
    // Trait assets are single, not numbered, so asset.text is never null past this check.
    if (asset.kind != content_kind::traits) continue;
    const catalogue::fresh_list<deskill> part = process_deskill_data(m.*asset.text);
    all.insert(all.end(), part.begin(), part.end());
  }
  // Equal ids keep the order of the assets, as the original's neighbour-swapping sort did.
  std::stable_sort(all.begin(), all.end(), [](const deskill& a, const deskill& b) { return a.id < b.id; });
  return all;
}

void deskill::process_special_deskill_remove(std::vector<deskill>& list) {
  // Erasing shifts the later traits down one place, so entry t - 1 no longer finds them.
  const auto found = std::find_if(list.begin(), list.end(), [](const deskill& d) { return d.id == ids::deskill::tianming_zhiren; });
  if (found != list.end()) list.erase(found);
}

}  // namespace game
