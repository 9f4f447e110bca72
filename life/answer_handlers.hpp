#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "life/event_system.hpp"

namespace game {

// What pressing one answer does before the common handler queues its goto: it gets the panel
// that showed the answer (with the life's player and world state).
using answer_handler = std::function<void(event_system& panel)>;

// Binds the handlers of one event's answers; it runs once the answer buttons exist.
using answer_binder = std::function<void(event_system& panel)>;

// Gives answer `index` of the panel a handler of its own; an index past the answers binds nothing.
void bind_answer(event_system& panel, std::size_t index, answer_handler handler);

// The binders of the answers by event id. The event panel looks the shown id up when its answer
// buttons exist; the events of the game register their groups into `all_answer_binders` along
// with their effects. A second binder for one id is a fault.
using answer_binders = std::map<int, answer_binder>;
void add_answer_binder(answer_binders& binders, int id, answer_binder binder);
answer_binders& all_answer_binders();

}  // namespace game
