#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

struct player;

// The progress of one divine item for its owner: the points fed into it and the level reached.
struct god_item_value_class {
  int id = 0;
  int point = 0;
  int level = 0;

  explicit god_item_value_class(int id) : id(id) {}

  // The level of the first entry of that divine item in c's list, 0 when c has none.
  static int get_level(const player& c, int id);
  // The points of the first entry of that divine item of the main player, 0 when there is none.
  static int get_point(int id);
  // Adds value to the points of every entry of that divine item of the main player.
  static void add_point(int id, int value);
  // Raises the level of every entry of that divine item of the main player by one.
  static void add_level(int id);
};
LIFESIM_RECORD(god_item_value_class, ::game::json::constructor<int>("id"), LIFESIM_FIELD(id), LIFESIM_FIELD(point),
               LIFESIM_FIELD(level))

}  // namespace game
