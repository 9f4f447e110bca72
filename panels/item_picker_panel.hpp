#pragma once

#include <functional>
#include <memory>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"

namespace game {

// The item picker that other panels open to choose an item from the bag.
class item_picker_panel : public screen_panel {
public:
  engine::ref<engine::game_object> ordinary_select_item_plane;
  engine::ref<engine::game_object> ordinary_select_items_transform;

  // The pending callback of the item picker.
  std::function<void(std::shared_ptr<item>)> close_select_item_plane_ac;

  void build_on_canvas(engine::game_object& canvas) override;
};

}  // namespace game
