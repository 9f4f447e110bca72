/*
 * Looks up an item by scanning its kind's list for the id, skipping empty entries, and copies the
 * match, so changes leave the catalogue alone.
 */
#include "panels/catalogue_entry.hpp"

#include <stdexcept>
#include <string>

namespace game {

std::shared_ptr<item> catalogue_entry(item_type kind, int id) {
  if (const auto list = item::get_item_list(kind)) {
    for (const auto& entry : *list) {
      if (entry && entry->id == id) return std::make_shared<item>(*entry);
    }
  }
  throw std::runtime_error("no item " + std::to_string(id) + " of kind " + std::to_string(static_cast<int>(kind)) +
                           " in the catalogue");
}

}  // namespace game
