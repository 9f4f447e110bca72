/*
 * Runs one event panel from its first frame to its closing. It loads the record, lets the
 * registered effect rewrite it, fills in the placeholders and builds one button per answer. An
 * answer puts its goto id at the front of the world's queue and destroys the panel; the
 * destruction then serves the queue, so play moves on by panels closing. Labels and goto ids are
 * two parallel lists whose indexes must match.
 */
#include "life/event_system.hpp"

#include <utility>

#include "life/event_effect_table.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/event_queue_codes.hpp"
#include "world/ids/event.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// From this age every event offers a way out of the endless life.
constexpr int endless_life_age = 1010;
// Two ideographic spaces open every paragraph of an event text.
constexpr const char* paragraph_indent = "\u3000\u3000";

}  // namespace

std::shared_ptr<event_talk> event_system::now_event;

void event_system::start() {
  const auto panel = object_ref();
  close_button->on_click.add_listener([panel] { engine::destroy(panel); });
  this_event = event_talk::get_event_data_by_id(event_id);
  now_event = this_event;
  process_event_by_id();
  // Appended after the effects, which could otherwise replace or clear it along with the other
  // answers.
  if (checked(p).age > endless_life_age) append_this_event_select("结束转生", end_life_goto);
  // Comes after the effects too, so placeholders in text that they wrote are filled in as well.
  this_event->info = noun_replace(this_event->info, checked(p), checked(sp));
  show_text();
  for (std::size_t i = 0; i < this_event->select_goto.size(); ++i) {
    const auto answer = engine::instantiate(select_button, button_partant.get());
    select_items.push_back(answer->get_component<engine::button>());
    answer->get_component_in_children<engine::text>(true)->value = this_event->select_item.at(i);
  }
  up_creat_button_add();
  const auto world = sp;
  for (std::size_t i = 0; i < select_items.size(); ++i) {
    const int goto_id = this_event->select_goto.at(i);
    select_items.at(i)->on_click.add_listener([world, goto_id, panel] {
      // The chosen id goes ahead of whatever waits: with 7 queued, an answer leading to 5 makes it
      // 5, 7.
      world->next_event.insert(world->next_event.begin(), goto_id);
      engine::destroy(panel);
    });
  }
  if (!select_items.empty()) close_button->object().set_active(false);
}

void event_system::on_destroy() {
  // Cleared before the queue is served, so that a record set by the next panel cannot be wiped.
  now_event.reset();
  // When the whole screen goes (the scene is left), there is nothing left to serve.
  const auto screen = game_base_ui::instance.lock();
  if (!screen || screen->object().is_destroyed()) return;
  if (!screen->sp->next_event.empty()) screen->creat_next_event();
  screen->event_panel_closed();
}

void event_system::show_text() {
  std::string text = replace_all(paragraph_indent + this_event->info, " ", "\u00a0");
  // Both kinds of line break become one marker first, so each gets exactly one newline and indent.
  text = replace_all(text, "\n", "#huiche#");
  event_info->value = replace_all(text, "#huiche#", std::string("\n") + paragraph_indent);
}

void event_system::add_string_event(const std::string& s) {
  special_value& world = *game_base_ui::instance->sp;
  world.string_event_list.insert(world.string_event_list.begin(), s);
  world.next_event.insert(world.next_event.begin(), ids::event::text_event);
}

void event_system::append_this_event_select(const std::string& label, int goto_id) {
  this_event->select_item.push_back(label);
  this_event->select_goto.push_back(goto_id);
}

void event_system::set_this_event_select(std::vector<std::string> labels, std::vector<int> goto_ids) {
  this_event->select_item = std::move(labels);
  this_event->select_goto = std::move(goto_ids);
}

void event_system::clear_this_event_select() {
  this_event->select_item.clear();
  this_event->select_goto.clear();
}

void event_system::process_event_by_id() {
  draw_ordinary_event();
  // Looked up by the record's id, not event_id, since the draw may have put another record in
  // place.
  if (const event_effect* effect = event_effect_table::all().find(this_event->id)) (*effect)(*this, *this_event);
}

}  // namespace game
