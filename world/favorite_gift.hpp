#pragma once

#include <type_traits>

#include "world/item_type.hpp"
#include "world/json/record_layout.hpp"

namespace game {

// A special gift of a character: giving exactly this item opens its event once.
struct favorite_gift {
  int id = -100;
  item_type type = item_type::gongfa;
  int event_id = -10;

  favorite_gift() = default;
  favorite_gift(int id, item_type type, int event_id) : id(id), type(type), event_id(event_id) {}
};
LIFESIM_RECORD(favorite_gift, LIFESIM_FIELD(id), LIFESIM_FIELD(type), LIFESIM_FIELD(event_id))

}  // namespace game
