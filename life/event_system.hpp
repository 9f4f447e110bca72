#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "world/event_talk.hpp"
#include "world/player.hpp"
#include "world/special_value.hpp"

namespace game {

// The panel of one shown event: it loads the event's record, applies the event's effects, shows
// the text with one button per answer, and hands play back to the event queue when it closes.
// Every shown event is a fresh clone of the game screen's event_system_perfab.
class event_system : public engine::component {
public:
  // The record that the panel opened last shows; null once any panel closes.
  static std::shared_ptr<event_talk> now_event;

  // Where the answer buttons go.
  engine::ref<engine::game_object> button_partant;
  // The event the panel was made for; set by whoever clones the panel, before its first frame.
  int event_id = 0;
  // The answer buttons, in answer order.
  std::vector<engine::ref<engine::button>> select_items;
  // The event text.
  engine::ref<engine::text> event_info;
  // The player of the running life, the game screen's own.
  std::shared_ptr<player> p;
  // The world state of the running life, the game screen's own: every effect changes it.
  std::shared_ptr<special_value> sp;
  // Closes the panel without queuing anything; hidden while the event offers answers.
  engine::ref<engine::button> close_button;
  // The template of one answer button: a button with a label among its children.
  engine::object_template select_button;

  void start() override;
  void on_destroy() override;

  // A text with the placeholders of events filled in and, in the content-reduced mode, the
  // harsher phrases softened; the message log passes every line through it as well.
  static std::string noun_replace(const std::string& s, const player& p, const special_value& sp);
  // Queues a text-only follow-up: event 300 shows the text next.
  static void add_string_event(const std::string& s);

  // Appends one answer to the shown record.
  void append_this_event_select(const std::string& label, int goto_id);
  // Makes these the shown record's answers.
  void set_this_event_select(std::vector<std::string> labels, std::vector<int> goto_ids);
  // Takes every answer off the shown record.
  void clear_this_event_select();
  // Draws the random ordinary event when the panel shows 388, then applies the effects of the
  // id that it shows.
  void process_event_by_id();
  // Binds the handlers that particular answers run before the common one.
  void up_creat_button_add();
  // The record the panel shows (for 388 the drawn one); null before the panel's first frame.
  const std::shared_ptr<event_talk>& shown_event() const { return this_event; }

private:
  // Event 388 shows an event drawn from the ordinary pool, or an idle or a training season.
  void draw_ordinary_event();
  // Writes the record's text into the label, every paragraph indented.
  void show_text();

  std::shared_ptr<event_talk> this_event;
};

}  // namespace game
