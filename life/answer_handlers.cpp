/*
 * Connects answer buttons to what they do: binders are registered by event id, and when a panel's
 * buttons exist, up_creat_button_add runs the one for the shown event, if there is one.
 */
#include "life/answer_handlers.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace game {

void bind_answer(event_system& panel, std::size_t index, answer_handler handler) {
  if (index >= panel.select_items.size()) return;
  panel.select_items.at(index)->on_click.add_listener(
      [shown = panel.self<event_system>(), handler = std::move(handler)] { handler(shown.get()); });
}

void add_answer_binder(answer_binders& binders, int id, answer_binder binder) {
  // emplace keeps the first binder when the id is taken, so a duplicate throws without replacing
  // it.
  if (!binders.emplace(id, std::move(binder)).second) {
    throw std::logic_error("two answer handlers for event " + std::to_string(id));
  }
}

answer_binders& all_answer_binders() {
  static answer_binders binders;
  return binders;
}

void event_system::up_creat_button_add() {
  const answer_binders& binders = all_answer_binders();
  if (const auto found = binders.find(this_event->id); found != binders.end()) found->second(*this);
}

}  // namespace game
