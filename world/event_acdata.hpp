#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "world/json/record_layout.hpp"

namespace game {

// An activity offered to the player: its caption (also its key in a list), the event it opens and
// its action-point cost. Place, extra, sect and character activities all use it.
struct event_acdata {
  std::string name;
  int event_id = -12;
  int point = 0;

  event_acdata() = default;
  event_acdata(std::string name, int event_id, int point) : name(std::move(name)), event_id(event_id), point(point) {}

  // Appends an activity unless one of that name is in l already (whatever its event and cost).
  static void add(std::vector<event_acdata>& l, const std::string& key, int event_id, int point);
  // Removes the first activity of that name when id is 0, else the first with that event id.
  static void remove(std::vector<event_acdata>& l, const std::string& key, int id);
  // Whether an activity of l has that name.
  static bool contains(const std::vector<event_acdata>& l, const std::string& key);
};
LIFESIM_RECORD(event_acdata, LIFESIM_FIELD(name), LIFESIM_FIELD(event_id), LIFESIM_FIELD(point))

}  // namespace game
