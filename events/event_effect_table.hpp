#pragma once

#include <functional>
#include <map>

#include "world/event_talk.hpp"

namespace game {

class event_system;

// What showing one event does to the world: it gets the panel (with the life's player and world
// state) and the record it shows, whose text and answers it may rewrite before they are shown.
using event_effect = std::function<void(event_system& panel, event_talk& shown)>;

// The effects of the events by id. Each family of events adds its own from its own file (see
// event_effect_families.hpp); an id that no family adds shows its content and does nothing else.
class event_effect_table {
public:
  // Adds the effect of one id; a second effect for the same id is a fault of the families.
  void add(int id, event_effect effect);
  // The effect of an id, or null when it has none.
  const event_effect* find(int id) const;

  // The table of every family, built at its first use.
  static const event_effect_table& all();

private:
  std::map<int, event_effect> effects_;
};

}  // namespace game
