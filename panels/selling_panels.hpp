#pragma once

#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"

namespace game {

class solt_item;
class god_item_add;

// A row of the selling or the divine-item panel: one stack of the bag and how many of its pieces
// are chosen. The badge behind the chosen count and the remove button show while some are chosen.
class item_choice_block : public engine::component {
public:
  std::shared_ptr<item> this_item;
  engine::ref<engine::text> now_num_text;
  engine::ref<engine::text> name_text;
  engine::ref<engine::text> solt_num_text;
  engine::ref<engine::game_object> solt_num_bg;
  engine::ref<engine::button> add_button;
  engine::ref<engine::button> remove_button;
  int solt_num = 0;

  void start() override;
  void update() override;

  // Shows the stack's count again, hides the badge and the remove button, and takes the row away
  // once its stack is used up.
  void check_num();
  // The pieces left in the stack.
  int stack_num() const;
  // The chosen count, never more than the stack holds.
  int chosen() const;
  // Keeps the chosen count within [0, the stack's count].
  void clamp_choice();
  void show_choice(bool shown);
  // What the panel shows after a hold button changed the count.
  virtual void refresh_after_change() = 0;
  // How far a held add button speeds up: its count step grows up to this plus one.
  virtual int extra_cap() const = 0;
};

// A row of the selling panel.
class solt_item_block : public item_choice_block {
public:
  engine::ref<solt_item> panel;
  void refresh_after_change() override;
  int extra_cap() const override { return 10; }
};

// A row of the divine-item panel.
class god_item_block : public item_choice_block {
public:
  engine::ref<god_item_add> panel;
  void refresh_after_change() override;
  int extra_cap() const override { return 5; }
};

// A button that changes its row's chosen count by one when pressed, and faster and faster on the
// fixed steps while it is held: every tenth step by one more than the last time, up to the row's
// cap. The count stays within [0, the stack's count] after every change.
class hold_count_button : public engine::component {
public:
  // The row, found among the button's parents at its first frame.
  engine::ref<item_choice_block> ss;
  // Fixed steps held.
  int timer = 0;
  // The current speed-up.
  int extra_num = 0;
  bool is_click = false;

  explicit hold_count_button(int direction) : direction_(direction) {}

  void start() override;
  void fixed_update() override;

  void pointer_down();
  void pointer_up();

private:
  void after_change();
  int direction_;
};

class solt_item_add_button : public hold_count_button {
public:
  solt_item_add_button() : hold_count_button(1) {}
};
class solt_item_remove_button : public hold_count_button {
public:
  solt_item_remove_button() : hold_count_button(-1) {}
};
class god_item_add_button : public hold_count_button {
public:
  god_item_add_button() : hold_count_button(1) {}
};
class god_item_remove_button : public hold_count_button {
public:
  god_item_remove_button() : hold_count_button(-1) {}
};

// The selling panel: every stack of the bag but the gu insects, best rank first, each with its
// chosen count; selling turns the chosen pieces into money.
class solt_item : public engine::component {
public:
  engine::ref<engine::game_object> all_item_transform;
  engine::ref<engine::button> solt_button;
  engine::ref<engine::button> clear_select_button;
  engine::ref<engine::text> all_solt_money;
  engine::ref<engine::text> now_all_solt_money;

  void start() override;
  void on_enable() override;
  void on_disable() override;

  // The price of everything chosen, into `all_solt_money`.
  void sum_all_money();
  // What one piece of the item fetches: half its price, one more with 破烂王 (for ammunition only
  // with 金钱教主 besides).
  static int unit_price(const player& seller, const item& i);

  void solt_button_click();
  void clear_select();
  std::vector<engine::ref<solt_item_block>> rows() const;

private:
  int total_price() const;
};

// The divine-item panel: the spirit materials of the bag, fed as growth points into the divine
// item chosen in the drop-down, which rises a level for every 20 x level + 20 points.
class god_item_add : public engine::component {
public:
  static constexpr int max_level = 10;

  engine::ref<engine::dropdown> select_god_item_dropdown;
  engine::ref<engine::text> now_god_item_level;
  engine::ref<engine::slider> update_slider;
  engine::ref<engine::game_object> all_item_transform;
  engine::ref<engine::button> god_item_add_button;
  engine::ref<engine::button> clear_select_button;
  engine::ref<engine::text> now_all_solt_money;
  // The divine items held, in bag order, as the drop-down offers them.
  std::vector<int> god_item_library;

  void start() override;
  void on_enable() override;
  void on_disable() override;

  // The points of everything chosen, into `now_all_solt_money`.
  void sum_all_money();
  // The growth points of num pieces of i for the divine item now chosen.
  int get_item_all_point(const item& i, int num) const;
  // The growth points of one piece of i fed to divine item d.
  static int item_point(const item& i, int d);
  // Points needed to rise from level L.
  static int level_cost(int level) { return 20 * level + 20; }
  // The divine item chosen in the drop-down, -1 when none is held.
  int chosen_god_item() const;

  void feed();
  void clear_select();
  std::vector<engine::ref<god_item_block>> rows() const;

private:
  // The level line with the affinity line, and the slider, for divine item d.
  void show_level(int d);
  void xiangxing_display(int d);
};

// Selling items, and raising the divine items.
class selling_panels : public screen_panel {
public:
  engine::ref<engine::game_object> solt_item_plane;
  engine::ref<engine::game_object> god_item_add_plane;
  engine::ref<solt_item> selling;
  engine::ref<god_item_add> upgrading;

  void build_on_canvas(engine::game_object& canvas) override;
};

// Sorts the bag in place by rank, best first: each place takes the first stack of the best rank
// among it and those after it.
void sort_bag_by_rank(item::list& bag);

}  // namespace game
