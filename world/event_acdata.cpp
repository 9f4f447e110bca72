/*
 * Adds activities to a caller's list by unique name and takes single entries out, keeping the
 * order of the rest.
 */
#include "world/event_acdata.hpp"

#include <algorithm>

namespace game {

void event_acdata::add(std::vector<event_acdata>& l, const std::string& key, int event_id, int point) {
  if (contains(l, key)) return;
  l.emplace_back(key, event_id, point);
}

void event_acdata::remove(std::vector<event_acdata>& l, const std::string& key, int id) {
  const auto match = std::find_if(l.begin(), l.end(), [&](const event_acdata& entry) {
    // With a nonzero id the key is ignored: id 7 removes the first entry of event 7 whatever its
    // name.
    return id == 0 ? entry.name == key : entry.event_id == id;
  });
  if (match != l.end()) l.erase(match);
}

bool event_acdata::contains(const std::vector<event_acdata>& l, const std::string& key) {
  return std::any_of(l.begin(), l.end(), [&](const event_acdata& entry) { return entry.name == key; });
}

}  // namespace game
