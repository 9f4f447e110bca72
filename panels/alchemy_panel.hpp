#pragma once

#include <array>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"

namespace game {

// Alchemy: five material slots, the brewing itself, and the torn pill book.
class alchemy_panel : public screen_panel {
public:
  engine::ref<engine::game_object> danshucanjuan_plane;
  engine::ref<engine::game_object> liandan_plane;
  std::vector<engine::ref<engine::button>> liandan_material_buttons;
  engine::ref<engine::button> close_liandan_button;
  engine::ref<engine::button> sure_liandan_button;
  std::vector<engine::ref<engine::text>> liandan_result_texts;

  // The alchemy slots: spirit-material ids, -1 for an empty slot.
  std::array<int, 5> now_liandan_material{-1, -1, -1, -1, -1};
  // The ids of the filled alchemy slots.
  std::vector<int> liandan_material;

  void build_on_canvas(engine::game_object& canvas) override;
  void start() override;

  // Opens the item picker for an alchemy slot.
  void select_liandan_material(int slot, engine::ref<engine::text> label);
  void sure_liandan_button_click();
  void close_liandan_button_click();
};

}  // namespace game
