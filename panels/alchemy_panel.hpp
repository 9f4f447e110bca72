#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"

namespace game {

// Alchemy: five material slots, the brewing itself, and the torn pill book.
class alchemy_panel : public screen_panel {
public:
  // The most slots of the furnace.
  static constexpr int slot_count = 5;
  // The action points one brew costs.
  static constexpr int brew_cost = 10;

  engine::ref<engine::game_object> danshucanjuan_plane;
  engine::ref<engine::game_object> liandan_plane;
  std::vector<engine::ref<engine::button>> liandan_material_buttons;
  engine::ref<engine::button> close_liandan_button;
  engine::ref<engine::button> sure_liandan_button;
  // 0 to 4: the gold, wood, water, fire and ground totals of the mix; 5: the expected pill.
  std::vector<engine::ref<engine::text>> liandan_result_texts;

  // The alchemy slots: spirit-material ids, -1 for an empty slot.
  std::array<int, slot_count> now_liandan_material{-1, -1, -1, -1, -1};
  // The bag stack each slot's unit came from, and goes back to.
  std::array<std::shared_ptr<item>, slot_count> liandan_material_stacks{};
  // The ids of the filled alchemy slots, for one evaluation.
  std::vector<int> liandan_material;

  void build_on_canvas(engine::game_object& canvas) override;
  void start() override;

  // Opens the furnace with every slot empty.
  void open_liandan_plane();
  // Opens the item picker for an alchemy slot.
  void select_liandan_material(int slot, engine::ref<engine::text> label);
  // Evaluates the mix of `liandan_material`: whether it succeeded, the pill's id and rank, and
  // with `elements` the five totals. `is_success` forces success and fixes the fallback pill.
  bool get_liandan_result(int& id, int& rank, bool is_success, std::vector<int>* elements);
  // The preview of the totals and of the expected pill.
  void sum_liandan_result();
  void sure_liandan_button_click();
  void close_liandan_button_click();

private:
  // Fills `liandan_material` from the filled slots.
  void gather_slots();
  // Gives slot k's unit back to its stack and empties the slot.
  void give_back_slot(int k);
  engine::text& slot_label(int k) const;
};

}  // namespace game
