#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"
#include "world/item_type.hpp"
#include "world/player.hpp"

namespace game {

// A pending callback of a picker: every member is called, in the order it was added.
template <class T>
class pending_pick {
public:
  using callback = std::function<void(std::shared_ptr<T>)>;

  // Adds a member at the end.
  void add(callback c) {
    if (c) members_.push_back(std::move(c));
  }
  // Calls every member with the choice (null for "无").
  void invoke(const std::shared_ptr<T>& choice) const {
    // A member may open a picker and so change the list while it runs: call a copy.
    const auto members = members_;
    for (const auto& c : members) c(choice);
  }
  // Replaces the whole list by one member that does nothing.
  void reset() { members_.assign(1, nothing); }
  std::size_t size() const { return members_.size(); }

private:
  static void nothing(std::shared_ptr<T>) {}
  std::vector<callback> members_ = std::vector<callback>(1, nothing);
};

// The item picker and the character picker, which share one panel: events and other panels ask
// the player for one item or one character, and the choice reaches the caller's callback. Callers
// reach both pickers through this panel: panel_of<item_picker_panel>(ui).
class item_picker_panel : public screen_panel {
public:
  engine::ref<engine::game_object> ordinary_select_item_plane;
  engine::ref<engine::game_object> ordinary_select_items_transform;
  // The row template: a button with one label.
  engine::object_template character_jiaohu_button;

  // The pending callbacks of the item picker and of the character picker.
  pending_pick<item> close_select_item_plane_ac;
  pending_pick<player> close_select_npc_plane_ac;

  void build_on_canvas(engine::game_object& canvas) override;

  // Asks for one stack of `b`: the kinds of `tl` (all when empty), the ids of `find_id_range`
  // (all when none), planted insects only with `is_display_xiagu`, stacks with pieces left. The
  // callback receives the stack itself, or null from the row "无"; "取消" calls nothing. An empty
  // `b` gives the notice "没有符合条件的物品" and opens nothing.
  void display_select_item_plane(const std::vector<std::shared_ptr<item>>& b, const std::vector<item_type>& tl,
                                 bool can_null, bool can_cancel, std::function<void(std::shared_ptr<item>)> action,
                                 bool is_display_element, bool is_display_num,
                                 std::optional<std::vector<int>> find_id_range, bool is_close, bool is_display_xiagu);
  // Asks for one character of `b`; the callback receives the character itself, or null from "无".
  // An empty `b` gives the notice "没有符合条件的人物" and opens nothing.
  void display_select_player_plane(const std::vector<std::shared_ptr<player>>& b, bool can_null, bool can_cancel,
                                   std::function<void(std::shared_ptr<player>)> action);

  // Reset the pending callbacks to one that does nothing.
  void clear_close_select_item_plane_ac();
  void clear_close_select_npc_plane_ac();

private:
  // Shows the picker on top of the canvas.
  void show();
  // Clears the rows; a new opening makes rows of an earlier one stale.
  void empty_rows();
  engine::ref<engine::button> add_row(const std::string& caption);
  // Rows of the opening that was picked from; `hide` closes the panel unless the callback opened
  // a picker of its own.
  void pick_item(std::uint64_t opening, const std::shared_ptr<item>& choice, bool hide);
  void pick_player(std::uint64_t opening, const std::shared_ptr<player>& choice);

  // Counts every opening; a row knows the opening it belongs to.
  std::uint64_t openings_ = 0;
  // The opening of each kind whose callback is pending.
  std::uint64_t item_opening_ = 0;
  std::uint64_t player_opening_ = 0;
};

}  // namespace game
