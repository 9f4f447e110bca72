#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/asset_text.hpp"
#include "world/fresh_list.hpp"

namespace game {

// A trait: picked when a life starts, it costs trait points and changes rules by its id.
struct deskill {
  int id = 0;
  std::string name;
  std::string info;
  bool is_special = false;
  int point = 0;
  int event_id = 0;
  std::string effect;

  // The traits that one trait asset holds.
  static catalogue::fresh_list<deskill> process_deskill_data(const asset_text& text);
  // A fresh list of the traits of all eight assets, sorted by id: trait t is entry t - 1.
  static std::vector<deskill> get_all_deskill();
  // Takes the first trait 25 out of a trait list, if it holds one.
  static void process_special_deskill_remove(std::vector<deskill>& list);
};
LIFESIM_RECORD(deskill, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(info), LIFESIM_FIELD(is_special),
               LIFESIM_FIELD(point), LIFESIM_FIELD(event_id), LIFESIM_FIELD(effect))

}  // namespace game
