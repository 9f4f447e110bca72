/*
 * Builds the game screen's controls from child objects and components. A builder adds a named
 * child under the given parent, attaches what it needs and returns the part its caller will work
 * with, which is often an inner component and not the outermost object. Larger pieces are made of
 * smaller ones: game_scroll_list puts a game_scroll_area and a slider into a game_row. The order
 * of building matters for panels, since game_panel looks at what the parent already holds to
 * decide whether the new panel must block input.
 */
#include "shell/game_controls.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/input_blocker.hpp"
#include "shell/scene_parts.hpp"

namespace game {

namespace {

// Reuses a layout that is already there, so place_in_overlay changes only the anchor and the width
// and keeps, for instance, the arrangement and spacing that game_panel set.
engine::ref<engine::layout> layout_of(engine::game_object& object) {
  auto hint = object.get_component<engine::layout>();
  return hint ? hint : object.add_component<engine::layout>();
}

bool overlays(const engine::game_object& object) {
  const auto hint = object.get_component<engine::layout>();
  // An object without a layout counts as not overlaying.
  return hint && hint->arrange == engine::layout::kind::overlay;
}

// A parent that overlays its children draws a new one over everything already in it. A bare
// stacking layer (no ground of its own) that stands over earlier children of its own overlaying
// parent draws even its first one over those.
bool draws_over_others(const engine::game_object& parent) {
  if (!overlays(parent)) return false;
  // Asked before the new panel is added, so a child found here is one that the panel will cover.
  if (parent.child_count() > 0) return true;
  const auto up = parent.parent();
  // Sibling index 0 means nothing was placed before this layer. For example, a layer without an
  // image that is the third child of an overlaying canvas has index 2, so even its first panel
  // blocks input.
  return up && overlays(*up) && !parent.get_component<engine::image>() && parent.sibling_index() > 0;
}

}  // namespace

engine::ref<engine::text> game_label(engine::game_object& parent, const std::string& name, const std::string& words,
                                     int size) {
  return add_label(parent, name, words, size, engine::text_alignment::upper_left);
}

engine::ref<engine::button> game_button(engine::game_object& parent, const std::string& name,
                                        const std::string& caption) {
  return add_button(parent, name, caption);
}

engine::ref<engine::text> game_captioned_label(engine::game_object& parent, const std::string& name,
                                               const std::string& caption, int size) {
  // The value's label takes the plain name and the row the suffixed one, so the two stay distinct.
  // The value starts empty until the caller writes it.
  auto cell = game_row(parent, name + "_cell");
  game_label(*cell, "caption", caption, size);
  return game_label(*cell, name, "", size);
}

engine::ref<engine::game_object> game_panel(engine::game_object& parent, const std::string& name, bool shown,
                                            engine::layout::kind arrange) {
  // This must come before add_panel: afterwards the parent would already hold the new panel, and
  // each panel in an overlaying parent would count as covering something.
  const bool over_others = draws_over_others(parent);
  auto panel = add_panel(parent, name, palette::paper, engine::layout::anchor::fill);
  // Relies on add_panel having attached a layout; the hint is used without a check.
  auto hint = panel->get_component<engine::layout>();
  hint->arrange = arrange;
  hint->spacing = 6;
  // Only the top layer acts: a panel drawn over the screen takes every pointer while it is shown,
  // so nothing it hides can be pressed from the page or the driver.
  if (over_others) panel->add_component<engine::input_blocker>();
  panel->set_active(shown);
  return panel;
}

engine::ref<engine::button> game_close_button(engine::game_object& panel, const std::string& name,
                                              const std::string& caption) {
  auto close = game_button(panel, name, caption);
  // The listener keeps its own ref to the panel, because it runs long after this function has
  // returned. The panel is only hidden, so it can be shown again with its content and this
  // listener intact.
  close->on_click.add_listener([target = panel.self()] { target->set_active(false); });
  return close;
}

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
  // List rows belong under this content object and not under the area itself, whose height stays
  // as given.
  view->content = area->add_child("content");
  return view;
}

engine::ref<engine::game_object> ordinary_black_small_button(engine::game_object& parent) {
  auto row = parent.add_child("ordinary_black_small_button");
  row->add_component<engine::image>()->colour = {0.16f, 0.15f, 0.14f, 1};
  row->add_component<engine::button>();
  auto caption = game_label(*row, "caption", "");
  caption->colour = {1, 1, 1, 1};
  // Replaces the upper-left alignment that game_label gives its labels.
  caption->alignment = engine::text_alignment::middle_center;
  return row;
}

engine::ref<engine::game_object> game_row(engine::game_object& parent, const std::string& name) {
  auto row = parent.add_child(name);
  auto hint = row->add_component<engine::layout>();
  hint->arrange = engine::layout::kind::row;
  hint->spacing = 8;
  return row;
}

engine::ref<engine::game_object> game_grid(engine::game_object& parent, const std::string& name, int columns) {
  auto grid = parent.add_child(name);
  auto hint = grid->add_component<engine::layout>();
  hint->arrange = engine::layout::kind::grid;
  hint->columns = columns;
  return grid;
}

engine::ref<engine::toggle> game_toggle(engine::game_object& parent, const std::string& name, const std::string& caption) {
  auto node = parent.add_child(name);
  game_label(*node, "caption", caption);
  return node->add_component<engine::toggle>();
}

engine::ref<engine::slider> game_slider(engine::game_object& parent, const std::string& name) {
  return parent.add_child(name)->add_component<engine::slider>();
}

scroll_list game_scroll_list(engine::game_object& parent, const std::string& row_name, const std::string& view_name,
                             const std::string& slider_name, float height) {
  auto row = game_row(parent, row_name);
  scroll_list made;
  // The area is added before the bar, and that order in the row is what puts the slider on the
  // right.
  made.view = game_scroll_area(*row, view_name, height);
  auto bar = row->add_child(slider_name);
  // Only the bar gets a width here; the area's is left unset so that it can take the remaining
  // space.
  bar->add_component<engine::layout>()->width = list_bar_width;
  made.bar = bar->add_component<engine::slider>();
  return made;
}

engine::ref<engine::game_object> holder(engine::game_object& parent, const std::string& name) {
  return parent.add_child(name);
}

void keep_in_step(const engine::ref<engine::slider>& bar, const engine::ref<engine::scroll_view>& view) {
  // With the slider running the same way as the view's position, a value passes between them
  // unconverted in both directions.
  bar->direction = engine::slider_direction::bottom_to_top;
  // Each call adds another pair of listeners, so a slider and its view should be joined once. Both
  // lambdas hold refs by value and outlive this call.
  bar->on_value_changed.add_listener([view](float v) { view->set_vertical_normalized_position(v); });
  view->on_value_changed.add_listener([bar](float v) { bar->set_value(v); });
  // From the start: a list opens at its top, and its slider's handle stands there too.
  bar->set_value(view->vertical_normalized_position());
}

}  // namespace game
