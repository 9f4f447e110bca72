#pragma once

#include <string>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The pieces the game screen is built from, in one look: labels, buttons, panels, scrolling areas.

// A label under a parent.
engine::ref<engine::text> game_label(engine::game_object& parent, const std::string& name, const std::string& words,
                                     int size = 14);
// A button whose caption is its child label.
engine::ref<engine::button> game_button(engine::game_object& parent, const std::string& name,
                                        const std::string& caption);
// A panel on a paper-coloured ground, laid out by `arrange`; shown or hidden from the start.
engine::ref<engine::game_object> game_panel(engine::game_object& parent, const std::string& name, bool shown,
                                            engine::layout::kind arrange = engine::layout::kind::column);
// Places an object in its overlay parent at an anchor, at a width (0 sizes it to its content).
void place_in_overlay(engine::game_object& object, engine::layout::anchor where, float width = 0);
// A scrolling area of a given height with its content object; returns the scroll view.
engine::ref<engine::scroll_view> game_scroll_area(engine::game_object& parent, const std::string& name, float height);

// The template of a plain list row: a dark button with a white caption (`ordinary_black_small_button`).
engine::ref<engine::game_object> ordinary_black_small_button(engine::game_object& parent);

}  // namespace game
