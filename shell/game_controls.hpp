#pragma once

#include <string>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

// The pieces the game screen is built from, in one look: labels, buttons, panels, scrolling areas.

// A label under a parent.
engine::ref<engine::text> game_label(engine::game_object& parent, const std::string& name, const std::string& words,
                                     int size = 14);
// A label for a bare value (a count, a number of points) in a row after the caption that says
// what it is; returns the value's label, named `name`, in a row named `name` + "_cell".
engine::ref<engine::text> game_captioned_label(engine::game_object& parent, const std::string& name,
                                               const std::string& caption, int size = 14);
// A button whose caption is its child label.
engine::ref<engine::button> game_button(engine::game_object& parent, const std::string& name,
                                        const std::string& caption);
// A panel on a paper-coloured ground, laid out by `arrange`; shown or hidden from the start. One
// placed in a parent that overlays its children (the game canvas, the game plane) is drawn over
// the screen and covers what lies beneath it while it is shown.
engine::ref<engine::game_object> game_panel(engine::game_object& parent, const std::string& name, bool shown,
                                            engine::layout::kind arrange = engine::layout::kind::column);
// A button on a panel that closes it and changes nothing else: the way out of a panel.
engine::ref<engine::button> game_close_button(engine::game_object& panel, const std::string& name,
                                              const std::string& caption);
// Places an object in its overlay parent at an anchor, at a width (0 sizes it to its content).
void place_in_overlay(engine::game_object& object, engine::layout::anchor where, float width = 0);
// A scrolling area of a given height with its content object; returns the scroll view.
engine::ref<engine::scroll_view> game_scroll_area(engine::game_object& parent, const std::string& name, float height);

// An object that lays its children out in a row.
engine::ref<engine::game_object> game_row(engine::game_object& parent, const std::string& name);
// An object that lays its children out in a grid of `columns`, wrapping onto new lines.
engine::ref<engine::game_object> game_grid(engine::game_object& parent, const std::string& name, int columns);
// The width of the narrow bar that scrolls a list or a log beside it.
inline constexpr float list_bar_width = 24;
// A toggle whose caption is its child label.
engine::ref<engine::toggle> game_toggle(engine::game_object& parent, const std::string& name, const std::string& caption);
// A list's scrolling area of a given height with its slider at its right, in a row named
// `row_name`; the slider keeps a narrow width and the area takes the rest.
struct scroll_list {
  engine::ref<engine::scroll_view> view;
  engine::ref<engine::slider> bar;
};
scroll_list game_scroll_list(engine::game_object& parent, const std::string& row_name, const std::string& view_name,
                             const std::string& slider_name, float height);
// A slider, as the lists beside a scrolling area use.
engine::ref<engine::slider> game_slider(engine::game_object& parent, const std::string& name);
// An empty object that rows or cards are cloned under.
engine::ref<engine::game_object> holder(engine::game_object& parent, const std::string& name);
// Keeps a list's slider and its scroll view in step: each follows the other, and the slider runs
// from the bottom up as the view's position does.
void keep_in_step(const engine::ref<engine::slider>& bar, const engine::ref<engine::scroll_view>& view);

// The template of a plain list row: a dark button with a white caption (`ordinary_black_small_button`).
engine::ref<engine::game_object> ordinary_black_small_button(engine::game_object& parent);

}  // namespace game
