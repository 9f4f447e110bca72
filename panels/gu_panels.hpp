#pragma once

#include <map>
#include <memory>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"
#include "world/json/vector2_int.hpp"

namespace game {

// The order of grid points in the gu-refining lure table: by x, then by y.
struct vector2_int_less {
  bool operator()(const vector2_int& a, const vector2_int& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

// The gu insects: refining a gu from lures on a grid, and planting one in a character.
class gu_panels : public screen_panel {
public:
  engine::ref<engine::game_object> liangu_plane;
  engine::ref<engine::game_object> liangu_mea_transform;
  engine::ref<engine::button> select_guyin_button;
  engine::ref<engine::button> clear_guyin_button;
  engine::ref<engine::button> liangu_button;
  engine::ref<engine::button> close_liangu_button;
  engine::ref<engine::game_object> xiagu_plane;
  engine::ref<engine::button> xiagu_button;
  engine::ref<engine::game_object> xiagu_link_transform;

  // The gu-refining lure table.
  std::map<vector2_int, int, vector2_int_less> now_liangu_meatrial;
  // The insect chosen for planting.
  std::shared_ptr<item> now_select_guchong;

  void build_on_canvas(engine::game_object& canvas) override;
  void start() override;

  // The gu-refining panel.
  void select_guyin_button_click();
  void clear_guyin_button_click();
  void liangu_button_click();
  void close_liangu_button_click();
  // Pays for planting a gu and opens the insect picker.
  void xiagu_button_click();
};

}  // namespace game
