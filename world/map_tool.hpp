#pragma once

#include <map>
#include <string>
#include <vector>

#include "world/team_type.hpp"
#include "world/fresh_list.hpp"

namespace game {

struct special_value;

// The map of a life: building it, moving the main player, the sects' base places and the three
// exploration counters of the outer places.
struct map_tool {
  // The number of places, counted from the place-name asset when a map is built.
  static int area_num;

  // A fresh map of place id to place name, read from the content pack.
  static catalogue::name_map get_map_name_dictionary();
  // Builds the places' activity lists and the regions' place lists of a new life.
  static void map_start(special_value& sp);
  // The events of the activities that the places offer when a life starts, place by place.
  static std::vector<int> start_activity_events();
  // Moves the main player to a place of a region and shows it on the location label.
  static void move(const std::string& zhou_name, int place);
  // The base place of a sect; 13 for no sect and unknown values.
  static int get_team_place(team_type type);
  // Whether the main player stands at the base place of his sect.
  static bool is_team_base_place();
  // Counts a look at the thunder sea; the twentieth with partner 2 present opens the east sea.
  static void check_leitinghai(special_value& sp);
  // Counts a search for the kun while it lives; every tenth queues its fight.
  static void check_kun(special_value& sp);
  // Counts a search for the peach spring; the twentieth queues its event.
  static void check_taohuayuan(special_value& sp);
};

}  // namespace game
