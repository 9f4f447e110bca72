#pragma once

#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"

namespace game {

class game_base_ui;

// One panel of the main screen (or a small group of panels that open each other): how its objects
// are built into the game scene and how its controls are bound at the screen's first frame. Its
// handlers are the game screen's members, defined in the panel's own file.
struct panel_group {
  // Builds what the panel puts into the main view, the column of the main screen; may be null.
  void (*build_in_view)(game_base_ui& ui, engine::game_object& view) = nullptr;
  // Builds what the panel puts on the canvas, above the main screen; may be null.
  void (*build_on_canvas)(game_base_ui& ui, engine::game_object& canvas) = nullptr;
  // Binds the panel's controls; may be null.
  void (*bind)(game_base_ui& ui) = nullptr;
};

// The panels of the main screen, each defined in its own file of this folder.
extern const panel_group character_panel;
extern const panel_group team_panel;
extern const panel_group action_panel;
extern const panel_group life_skill_panel;
extern const panel_group new_life_panels;
extern const panel_group bag_panel;
extern const panel_group alchemy_panel;
extern const panel_group item_picker_panel;
extern const panel_group gu_panels;
extern const panel_group crafting_panels;
extern const panel_group selling_panels;
extern const panel_group battle_panel;
extern const panel_group ghost_panels;
extern const panel_group travel_panels;

// Binds a button's click to a handler of the game screen, which is called while the screen lives.
void bind_click(const engine::ref<engine::button>& control, const engine::ref<game_base_ui>& screen,
                void (game_base_ui::*handler)());

// Every panel group in the order its objects are built: later ones draw on top.
const std::vector<panel_group>& main_screen_panels();

}  // namespace game
