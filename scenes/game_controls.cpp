/*
 * Builds small widget trees out of engine components, so that screens share one set of colours and
 * spacings. Each builder adds a named child to the parent, puts its components on it and returns
 * the part a caller is likely to go on with: a component for labels, buttons and scroll areas, the
 * object itself for panels and list rows. Nothing is kept here between calls.
 */
#include "scenes/game_controls.hpp"

#include "engine/ui/image.hpp"

namespace game {

namespace {

constexpr engine::color paper{0.96f, 0.94f, 0.88f, 1};
constexpr engine::color button_face{0.89f, 0.85f, 0.76f, 1};
constexpr engine::color ink{0.1f, 0.1f, 0.1f, 1};

// Reuses the layout an object already has, so placing a game_panel keeps the arrange and spacing
// set when it was built.
engine::ref<engine::layout> layout_of(engine::game_object& object) {
  auto hint = object.get_component<engine::layout>();
  return hint ? hint : object.add_component<engine::layout>();
}

}  // namespace

engine::ref<engine::text> game_label(engine::game_object& parent, const std::string& name, const std::string& words,
                                     int size) {
  auto label = parent.add_child(name)->add_component<engine::text>();
  label->value = words;
  label->font_size = size;
  label->colour = ink;
  return label;
}

engine::ref<engine::button> game_button(engine::game_object& parent, const std::string& name,
                                        const std::string& caption) {
  auto node = parent.add_child(name);
  node->add_component<engine::image>()->colour = button_face;
  auto pressed = node->add_component<engine::button>();
  // The caption is a child of the button's node, so its text is reached through that child and not
  // through the returned button.
  game_label(*node, "caption", caption)->alignment = engine::text_alignment::middle_center;
  return pressed;
}

engine::ref<engine::game_object> game_panel(engine::game_object& parent, const std::string& name, bool shown,
                                            engine::layout::kind arrange) {
  auto panel = parent.add_child(name);
  panel->add_component<engine::image>()->colour = paper;
  auto hint = panel->add_component<engine::layout>();
  hint->arrange = arrange;
  hint->spacing = 6;
  panel->set_active(shown);
  return panel;
}

// Both values are overwritten on every call: leaving width out on a second call resets an earlier
// 340 to 0.
void place_in_overlay(engine::game_object& object, engine::layout::anchor where, float width) {
  auto hint = layout_of(object);
  hint->place = where;
  hint->width = width;
}

engine::ref<engine::scroll_view> game_scroll_area(engine::game_object& parent, const std::string& name, float height) {
  auto area = parent.add_child(name);
  auto hint = area->add_component<engine::layout>();
  hint->arrange = engine::layout::kind::scrolling;
  hint->height = height;
  auto view = area->add_component<engine::scroll_view>();
  // Rows belong under this child, not under the area itself; callers take it from the returned
  // view.
  view->content = area->add_child("content");
  return view;
}

engine::ref<engine::game_object> ordinary_black_small_button(engine::game_object& parent) {
  auto row = parent.add_child("ordinary_black_small_button");
  row->add_component<engine::image>()->colour = {0.16f, 0.15f, 0.14f, 1};
  row->add_component<engine::button>();
  auto caption = game_label(*row, "caption", "");
  // game_label has already set ink, so white must be assigned afterwards.
  caption->colour = {1, 1, 1, 1};
  caption->alignment = engine::text_alignment::middle_center;
  return row;
}

}  // namespace game
