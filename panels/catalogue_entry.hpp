#pragma once

#include <memory>

#include "world/item.hpp"
#include "world/item_type.hpp"

namespace game {

// A fresh copy of the catalogue record of an item of that kind and id, as the panels that make
// items (the furnace, the gu jar) read them; a record the content lacks is an error.
std::shared_ptr<item> catalogue_entry(item_type kind, int id);

}  // namespace game
