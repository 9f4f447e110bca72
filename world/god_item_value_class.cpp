/*
 * Reads and raises divine-item progress by linear search by id; get_level searches the character
 * passed in, the others main_player().
 */
#include "world/god_item_value_class.hpp"

#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/player.hpp"

namespace game {

int god_item_value_class::get_level(const player& c, int id) {
  for (const auto& entry : c.god_item_value_list) {
    if (entry.id == id) return entry.level;
  }
  return 0;
}

int god_item_value_class::get_point(int id) {
  for (const auto& entry : main_player().god_item_value_list) {
    if (entry.id == id) return entry.point;
  }
  return 0;
}

void god_item_value_class::add_point(int id, int value) {
  for (auto& entry : main_player().god_item_value_list) {
    // An id missing from the list changes nothing: no entry is created here.
    if (entry.id == id) entry.point = add_clamped(entry.point, value);
  }
}

void god_item_value_class::add_level(int id) {
  for (auto& entry : main_player().god_item_value_list) {
    // Points are neither checked nor spent when the level rises.
    if (entry.id == id) entry.level = add_clamped(entry.level, 1);
  }
}

}  // namespace game
