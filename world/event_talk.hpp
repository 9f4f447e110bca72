#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"

namespace game {

// The text of one event: what it says, and per answer the id it leads to and its caption.
struct event_talk {
  int id = 0;
  std::string info;
  int type = 0;
  std::vector<int> select_goto;
  std::vector<std::string> select_item;

  // How many events one event asset holds; event e is entry e % 50 of asset e / 50.
  static constexpr int events_per_asset = 50;

  // A fresh record of event id.
  static std::shared_ptr<event_talk> get_event_data_by_id(int id);
};
LIFESIM_RECORD(event_talk, LIFESIM_FIELD(id), LIFESIM_FIELD(info), LIFESIM_FIELD(type), LIFESIM_FIELD(select_goto),
               LIFESIM_FIELD(select_item))

}  // namespace game
