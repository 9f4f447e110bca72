#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/json/vector2_int.hpp"
#include "world/player.hpp"

namespace game {

// The order of grid points in the gu-refining lure table: by x, then by y.
struct vector2_int_less {
  bool operator()(const vector2_int& a, const vector2_int& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

// The gu insects: refining a gu from lures in the jar, planting one in a character, the list of
// the planted ones and taking one back.
class gu_panels : public screen_panel {
public:
  // The most lure units the jar holds, the fewest it refines, and the points each unit costs.
  static constexpr int max_lures = 10;
  static constexpr int min_lures = 4;
  static constexpr int points_per_lure = 10;
  // The points a planting costs, paid before the insect is chosen.
  static constexpr int planting_cost = 30;

  engine::ref<engine::game_object> liangu_plane;
  engine::ref<engine::game_object> liangu_mea_transform;
  engine::ref<engine::button> select_guyin_button;
  engine::ref<engine::button> clear_guyin_button;
  engine::ref<engine::button> liangu_button;
  engine::ref<engine::button> close_liangu_button;
  engine::ref<engine::game_object> xiagu_plane;
  engine::ref<engine::button> xiagu_button;
  engine::ref<engine::button> close_xiagu_button;
  engine::ref<engine::game_object> xiagu_link_transform;
  // A row of the planted list: the target's name, the insect's name and the button "解蛊".
  engine::object_template yugui_perfab;

  // The gu-refining lure table: per lure id (x) and rank (y), the units in the jar.
  std::map<vector2_int, int, vector2_int_less> now_liangu_meatrial;
  // The bag stack of each lure unit in the jar, which it goes back to.
  std::vector<std::shared_ptr<item>> now_liangu_stacks;
  // The insect chosen for planting.
  std::shared_ptr<item> now_select_guchong;

  void build_on_canvas(engine::game_object& canvas) override;
  void start() override;

  // The gu-refining jar.
  void open_liangu_plane();
  void select_guyin_button_click();
  void clear_guyin_button_click();
  void liangu_button_click();
  void close_liangu_button_click();
  // The chance that the lures in the jar make an insect.
  float liangu_chance() const;
  // Draws the refining: true with the insect made, false when the lures all died.
  bool get_liangu_result(std::shared_ptr<item>& made);

  // The planted list of the player's 蚀月 realm.
  void display_xiagu_plane();
  // Pays for planting a gu and opens the insect picker.
  void xiagu_button_click();
  // The chance that planting `insect` on `target` takes.
  static float xiagu_chance(const player& planter, const item& insect, const player& target);

private:
  // The units in the jar.
  int lure_units() const;
  void update_liangu_label();
  // Gives every lure unit back to its stack and empties the jar.
  void give_back_lures();
  void empty_jar();
  void choose_xiagu_insect(const std::shared_ptr<item>& insect);
  void plant_on(const std::shared_ptr<item>& insect, const std::shared_ptr<player>& target);
  void add_xiagu_row(const std::shared_ptr<xiagu_link>& link, bool held_only);
  void remove_xiagu(const std::shared_ptr<item>& insect, int target, bool held_only);
};

}  // namespace game
