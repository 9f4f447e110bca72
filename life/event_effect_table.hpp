#pragma once

#include <functional>
#include <map>
#include <vector>

#include "world/event_talk.hpp"

namespace game {

class event_system;

// What showing one event does to the world: it gets the panel (with the life's player and world
// state) and the record it shows, whose text and answers it may rewrite before they are shown.
using event_effect = std::function<void(event_system& panel, event_talk& shown)>;

// The effects of the events by id. The event panel looks the shown id up here; the events of the
// game register their families into `all` when the game screen is first built (the events sit
// above the running life and the panels, whose rules they use). An id that no family adds shows
// its content and does nothing else.
class event_effect_table {
public:
  // Adds the effect of one id; a second effect for the same id is a fault of the families.
  void add(int id, event_effect effect);
  // Makes this the effect of one id, in place of one added before: for an event that a family
  // owns whole while another family's list covers it too (the summoning is a fight of its own).
  void replace(int id, event_effect effect);
  // The effect of an id, or null when it has none.
  const event_effect* find(int id) const;
  // The ids that have an effect, ascending.
  std::vector<int> ids() const;

  // The table the event panels read: empty until the events of the game register into it.
  static event_effect_table& all();

private:
  std::map<int, event_effect> effects_;
};

}  // namespace game
