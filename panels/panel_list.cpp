/*
 * Puts the main screen's panels on the canvas by walking one table of function pointers, each
 * making one panel type, and hands back their refs in table order.
 */
#include "panels/panel_list.hpp"

#include "panels/action_panel.hpp"
#include "panels/alchemy_panel.hpp"
#include "panels/bag_panel.hpp"
#include "panels/battle_panel.hpp"
#include "panels/character_panel.hpp"
#include "panels/crafting_panels.hpp"
#include "panels/ghost_panels.hpp"
#include "panels/gu_panels.hpp"
#include "panels/item_picker_panel.hpp"
#include "panels/life_skill_panel.hpp"
#include "panels/new_life_panels.hpp"
#include "panels/selling_panels.hpp"
#include "panels/team_panel.hpp"
#include "panels/travel_panels.hpp"

namespace game {

namespace {

// Returning the base ref gives each instantiation the same signature, so a single array can hold
// them all.
template <class T>
engine::ref<screen_panel> add(engine::game_object& canvas) {
  return canvas.add_component<T>();
}

}  // namespace

std::vector<engine::ref<screen_panel>> add_screen_panels(engine::game_object& canvas) {
  using adder = engine::ref<screen_panel> (*)(engine::game_object&);
  // A new panel type needs a row here, as panel_of throws for a type the canvas lacks. Row order
  // is draw order: travel_panels lies lowest, ghost_panels on top.
  static const adder all[] = {
      &add<travel_panels>,
      &add<character_panel>,
      &add<team_panel>,
      &add<action_panel>,
      &add<life_skill_panel>,
      &add<new_life_panels>,
      &add<bag_panel>,
      &add<alchemy_panel>,
      &add<item_picker_panel>,
      &add<gu_panels>,
      &add<crafting_panels>,
      &add<selling_panels>,
      &add<battle_panel>,
      &add<ghost_panels>,
  };
  std::vector<engine::ref<screen_panel>> added;
  for (const adder each : all) added.push_back(each(canvas));
  return added;
}

}  // namespace game
