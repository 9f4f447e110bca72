#pragma once

#include <type_traits>

#include "world/item_type.hpp"
#include "world/json/record_layout.hpp"

namespace game {

// One crafting ingredient of an item: so many pieces of the item `id` of kind `type`.
struct add_item_way {
  int id = 0;
  int num = 0;
  item_type type = item_type::gongfa;
};
LIFESIM_RECORD(add_item_way, LIFESIM_FIELD(id), LIFESIM_FIELD(num), LIFESIM_FIELD(type))

}  // namespace game
