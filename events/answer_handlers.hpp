#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "events/event_system.hpp"

namespace game {

// What pressing one answer does before the common handler queues its goto: it gets the panel
// that showed the answer (with the life's player and world state).
using answer_handler = std::function<void(event_system& panel)>;

// Binds the handlers of one event's answers; it runs once the answer buttons exist.
using answer_binder = std::function<void(event_system& panel)>;

// Gives answer `index` of the panel a handler of its own; an index past the answers binds nothing.
void bind_answer(event_system& panel, std::size_t index, answer_handler handler);

// Each group of events adds the binders of its answers in its own file; up_creat_button_add
// looks the shown id up among all of them, and a second binder for one id is a fault.
using answer_binders = std::map<int, answer_binder>;
void add_answer_binder(answer_binders& binders, int id, answer_binder binder);

// Answers that only note the player's pick for the event that follows (answer_choice_handlers.cpp).
void add_choice_answer_binders(answer_binders& binders);
// Answers that pay for a small service and queue what it gave (answer_service_handlers.cpp).
void add_service_answer_binders(answer_binders& binders);
// Answers that teach: the sect library and the pages of the technique library
// (answer_learning_handlers.cpp).
void add_learning_answer_binders(answer_binders& binders);

}  // namespace game
