#include "world/deskill.hpp"

#include <algorithm>
#include <utility>

#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"

namespace game {

std::vector<deskill> deskill::process_deskill_data(std::string_view text) {
  return catalogue::records<deskill>(std::string(text));
}

std::vector<deskill> deskill::get_all_deskill() {
  const main_manager& m = catalogue::manager();
  std::vector<deskill> all;
  for (const std::string* asset :
       {&m.sprite_deskill_textasset, &m.sprite_special_deskill_textasset, &m.man_deskill_textasset,
        &m.man_special_deskill_textasset, &m.doll_deskill_textasset, &m.doll_special_deskill_textasset,
        &m.ordinary_deskill_textasset, &m.special_player_deskill_textasset}) {
    const std::vector<deskill> part = process_deskill_data(*asset);
    all.insert(all.end(), part.begin(), part.end());
  }
  // Equal ids keep the order of the assets, as the original's neighbour-swapping sort did.
  std::stable_sort(all.begin(), all.end(), [](const deskill& a, const deskill& b) { return a.id < b.id; });
  return all;
}

void deskill::process_special_deskill_remove(std::vector<deskill>& list) {
  const auto found = std::find_if(list.begin(), list.end(), [](const deskill& d) { return d.id == 25; });
  if (found != list.end()) list.erase(found);
}

}  // namespace game
