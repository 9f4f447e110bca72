#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// Selling items, and raising the divine items.
class selling_panels : public screen_panel {
public:
  engine::ref<engine::game_object> solt_item_plane;
  engine::ref<engine::game_object> god_item_add_plane;

  void build_on_canvas(engine::game_object& canvas) override;
};

}  // namespace game
