#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// Crafting: ordinary crafting, and the special smithing of named weapons.
class crafting_panels : public screen_panel {
public:
  engine::ref<engine::game_object> creat_item_plane;
  engine::ref<engine::game_object> all_creat_item_plane;
  engine::ref<engine::button> ordinary_creat_item_button;
  engine::ref<engine::button> special_creat_item_button;
  engine::ref<engine::game_object> special_creat_item_plane;
  engine::ref<engine::game_object> special_creat_item_transform;
  engine::ref<engine::text> special_creat_item_text;
  engine::ref<engine::button> sure_special_creat_item_button;

  // The row chosen in the special smithing panel, -1 for none.
  int now_select_special_creat_item = -1;

  void build_on_canvas(engine::game_object& canvas) override;
  void start() override;

  // Special smithing.
  void open_special_creat_item_plane();
  void sure_special_creat_item_button_click();
};

}  // namespace game
