#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "panels/screen_panel.hpp"
#include "world/deskill.hpp"
#include "world/race.hpp"

namespace game {

// The panels a new life opens with: the race panel, the special starts bought with soul fragments,
// the trait offer with its locks, and the attribute points, whose confirmation starts the life
// (game_start.cpp). The trait-point budget is the controller's `max_point`, since the yearly
// rules read what is left of it once the life runs.
class new_life_panels : public screen_panel {
public:
  // Race and special-start panels.
  engine::ref<engine::button> race_back_button;
  engine::ref<engine::button> man_button;
  engine::ref<engine::button> sprite_button;
  engine::ref<engine::button> doll_button;
  engine::ref<engine::button> special_player_button;
  engine::ref<engine::game_object> select_race_plane;
  engine::ref<engine::game_object> all_special_player_transform;
  engine::object_template special_player_item_perfab;
  engine::ref<engine::game_object> special_player_plane;
  engine::ref<engine::text> special_player_info;
  engine::ref<engine::text> special_player_remove_soul;
  engine::ref<engine::text> now_soul_fragment_num_text;
  engine::ref<engine::button> spe_ad_button;
  engine::ref<engine::button> spe_back_button;
  engine::ref<engine::button> sure_spe_p_button;
  engine::ref<engine::toggle> spe_man_toggle;
  engine::ref<engine::toggle> spe_sprite_toggle;
  engine::ref<engine::toggle> spe_doll_toggle;

  // Trait offer.
  engine::ref<engine::button> select_deskill_ad_button;
  engine::ref<engine::slider> deskill_area_slider;
  engine::ref<engine::scroll_view> deskill_area_rect;
  engine::ref<engine::game_object> select_deskill_plane;
  engine::ref<engine::game_object> select_deskill_pantent;
  engine::ref<engine::button> sure_select_deskill_button;
  engine::ref<engine::button> update_deskill_button;
  engine::object_template deskill_button;
  engine::ref<engine::text> deskill_info_text;
  engine::ref<engine::text> point_text;
  engine::ref<engine::text> remove_point_text;
  engine::ref<engine::text> deskill_name;
  engine::ref<engine::button> clear_deskill_select_button;
  std::vector<std::string> deskill_rank_sprite;
  engine::ref<engine::game_object> lock_deskill_plane;
  engine::ref<engine::text> lock_deskill_text;
  engine::ref<engine::button> sure_lock_button;
  engine::ref<engine::button> cancel_lock_button;
  engine::ref<engine::text> now_soul_fragment_text;

  // Attribute points.
  engine::ref<engine::game_object> add_point_plane;

  // The special start chosen on the race panel, -1 for none.
  int spe_id = -1;
  // The race that a special start forces.
  race spe_race = race::man;
  // How many traits may be picked.
  int can_select_deskill_num = 3;
  // The picked trait ids, oldest first.
  std::vector<int> select_deskill_list;
  // Every trait, trait id n at index n - 1; loaded by the offer and dropped once the life starts.
  std::optional<std::vector<deskill>> all_deskill;
  // The traits locked for the next re-roll.
  std::vector<int> lock_deskill;

  void build_on_canvas(engine::game_object& canvas) override;
  void awake() override;
  void start() override;

  // The race buttons.
  void man_button_click();
  void sprite_button_click();
  void doll_button_click();
  // The special-start panel and its controls.
  void special_player_button_click();
  void spe_back_button_click();
  void sure_spe_p_button_click();
  void spe_man_toggle_value_change(bool on);
  void spe_sprite_toggle_value_change(bool on);
  void spe_doll_toggle_value_change(bool on);
  // The trait offer's controls.
  void sure_select_deskill_button_click();
  void update_deskill_button_click();
  void clear_deskill_select_button_click();
  // Rolls the trait offer for the race of p and builds its rows.
  void creat_deskill();
  // A row of the offer: shows trait id and picks or unpicks it.
  void deskill_row_click(int id);
  // Confirms a re-roll that locks the c picks that are not identity traits.
  void sure_lock_click(int c);
  // A row of the special-start panel.
  void special_player_row_click(int index);
  // The soul fragments special start id costs.
  int get_spe_deskill_price(int id) const;
  // The advert panel, where soul fragments are earned.
  void open_ad_plane();

  // Starts the life once the attribute points are confirmed (game_start.cpp).
  void game_start();
  // The names that start a life with a gift.
  void special_name_check();
  // The trait combinations of the player, the first that matches.
  void process_combo();

  // Shows one step of the new life (race, special starts, trait offer, locks) and hides the
  // others, so that no control of an earlier step stays pressable; a null step hides them all.
  void show_step(const engine::ref<engine::game_object>& step);
  // Closes every step for good once the life runs.
  void close_steps();

private:
  void choose_race(race kind, int life);
  // The trait points left after the picks, on the offer's point label.
  void show_points_left();
};

}  // namespace game
