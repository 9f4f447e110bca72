#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"
#include "world/item_type.hpp"

namespace game {

// The bag: the item list with its tabs and filters, the detail of the selected item, and the
// noble ghosts' handbook that a bag item opens.
class bag_panel : public screen_panel {
public:
  engine::ref<engine::game_object> bag_plane;
  engine::ref<engine::game_object> item_transform;
  engine::object_template bag_item_button;
  std::vector<engine::ref<engine::button>> big_type_button;
  std::vector<engine::ref<engine::button>> small_type_button;
  std::vector<std::string> big_type_sprite;
  std::vector<std::string> item_small_type_sprite;
  engine::ref<engine::slider> bag_area_slider;
  engine::ref<engine::scroll_view> bag_area_rect;
  engine::ref<engine::game_object> bag_item_info_plane;
  engine::ref<engine::button> use_item_button;
  engine::ref<engine::game_object> bag_item_info_sprite;
  engine::ref<engine::text> bag_item_info_name_text;
  engine::ref<engine::text> bag_item_info_num_text;
  engine::ref<engine::text> bag_item_info_info_text;
  engine::ref<engine::text> bag_item_info_use_num_text;
  engine::ref<engine::button> max_item_num_button;
  engine::ref<engine::button> min_item_num_button;
  engine::ref<engine::button> add_item_num_button;
  engine::ref<engine::button> remove_item_num_button;
  engine::ref<engine::game_object> guizutujian_plane;

  // The book filter of the bag.
  int bag_gongfamode = 0;
  // The item shown in the bag's detail panel.
  std::shared_ptr<item> now_select_bag_item;

  void build_on_canvas(engine::game_object& canvas) override;
  void start() override;

  // Binds the bag panel's controls.
  void bag_ui_start();

  // Opens the bag on `bag` with every kind listed and nothing selected: the detail of an item
  // chosen in an earlier opening (perhaps of another character's bag) is gone.
  void open_bag(std::vector<std::shared_ptr<item>>& bag, bool is_partant);
  // Rebuilds the list from `bag`, showing the kinds of `types` (every kind, with the tabs reset,
  // when empty); `is_partant` is true for a bag that is not the main player's. Stacks with no
  // pieces left are dropped from `bag` itself first.
  void display_item(std::vector<std::shared_ptr<item>>& bag, const std::vector<item_type>& types, bool is_partant);
  // Fills and shows the detail panel for stack `i` with the row's icon `image`; `is_npc` is true
  // for another character's stack, which cannot be used.
  void display_item_info(const std::shared_ptr<item>& i, const std::string& image, bool is_npc);

  // Tab k (0 to 4) and one-kind filter k (0 to 12) on the selected character's bag.
  void big_type_button_click(int k);
  void small_type_button_click(int k);
  // The use button's step: uses the shown stack as many times as the count label says.
  void use_now_select_bag_item();
};

}  // namespace game
