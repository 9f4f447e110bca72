#include "persistence/player_data.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "persistence/base_save.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {
namespace {

// A life under the special name records no achievements or endings. Recording happens only
// while a life runs on the game screen, so a missing one is a fault of the caller.
bool running_life_is_special_name() {
  if (!has_live_game()) {
    throw std::logic_error("achievements and endings are recorded only while a life runs on the game screen");
  }
  return world_state().is_special_name;
}

void cap_soul_fragment(player_data& p) { p.soul_fragment = std::min(p.soul_fragment, player_data::max_soul_fragment); }

// The shared steps of recording an achievement or an ending: the first recording of an id appends
// it and pays; the file is rewritten either way. The balance is capped before paying, so the sum
// stays far below the int limit.
void record_first_time(std::vector<int> player_data::*handbook, int id, int payment) {
  if (running_life_is_special_name()) return;
  player_data p = player_data::load();
  std::vector<int>& ids = p.*handbook;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
    ids.push_back(id);
    p.soul_fragment += payment;
  }
  player_data::save(p);
}

}  // namespace

int player_data::rebirth_level_of(int id) const {
  auto found = rebirth_level.find(id);
  return found == rebirth_level.end() ? 0 : found->second;
}

player_data player_data::load() {
  player_data p = base_save::load_data<player_data>(file_name);
  cap_soul_fragment(p);
  return p;
}

void player_data::save(player_data& p) {
  cap_soul_fragment(p);
  base_save::save_data(p, file_name);
}

void player_data::save_achievement(int id) {
  record_first_time(&player_data::achievement_handbook_data, id, achievement_soul_fragment);
}

void player_data::save_end(int id) { record_first_time(&player_data::end_data, id, end_soul_fragment); }

void player_data::save_rebirth_level(int id, int level) {
  player_data p = load();
  auto [entry, added] = p.rebirth_level.try_emplace(id, level);
  if (!added) entry->second = std::max(entry->second, level);
  save(p);
}

}  // namespace game
