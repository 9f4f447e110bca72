#include "panels/item_picker_panel.hpp"

#include <algorithm>

#include "engine/ui/text.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/text_format.hpp"

namespace game {

void item_picker_panel::build_on_canvas(engine::game_object& canvas) {
  auto picker = game_panel(canvas, "ordinary_select_item_plane", false);
  ordinary_select_item_plane = picker;
  ordinary_select_items_transform = holder(*picker, "ordinary_select_items_transform");
  character_jiaohu_button = [](engine::game_object& parent) { return ordinary_black_small_button(parent); };
}

void item_picker_panel::clear_close_select_item_plane_ac() { close_select_item_plane_ac.reset(); }
void item_picker_panel::clear_close_select_npc_plane_ac() { close_select_npc_plane_ac.reset(); }

// A picker is asked for from over another panel (the furnace, the gu jar): it is drawn above
// everything on the canvas so that its rows can be pressed.
void item_picker_panel::show() {
  ordinary_select_item_plane->set_as_last_sibling();
  ordinary_select_item_plane->set_active(true);
}

void item_picker_panel::empty_rows() {
  for (const auto& row : ordinary_select_items_transform->children()) engine::destroy(row);
}

engine::ref<engine::button> item_picker_panel::add_row(const std::string& caption) {
  const auto row = engine::instantiate(character_jiaohu_button, ordinary_select_items_transform.get());
  row->get_component_in_children<engine::text>(true)->value = caption;
  return row->get_component<engine::button>();
}

void item_picker_panel::display_select_item_plane(const std::vector<std::shared_ptr<item>>& b,
                                                  const std::vector<item_type>& tl, bool can_null, bool can_cancel,
                                                  std::function<void(std::shared_ptr<item>)> action,
                                                  bool is_display_element, bool is_display_num,
                                                  std::optional<std::vector<int>> find_id_range, bool is_close,
                                                  bool is_display_xiagu) {
  if (b.empty()) {
    main_manager::global_tips("没有符合条件的物品", 0);
    return;
  }
  // A callback left over from an earlier opening that nobody picked from never fires later.
  close_select_item_plane_ac.reset();
  close_select_item_plane_ac.add(std::move(action));
  const std::uint64_t opening = ++openings_;
  item_opening_ = opening;
  empty_rows();
  const auto panel = self<item_picker_panel>();
  if (can_cancel) {
    add_row("取消")->on_click.add_listener([panel, opening] {
      if (panel->item_opening_ == opening) panel->clear_close_select_item_plane_ac();
      panel->ordinary_select_item_plane->set_active(false);
    });
  }
  if (can_null) {
    add_row("无")->on_click.add_listener([panel, opening] { panel->pick_item(opening, nullptr, true); });
  }
  for (const auto& stack : b) {
    if (!stack) continue;
    if (!tl.empty() && std::find(tl.begin(), tl.end(), stack->item_Type) == tl.end()) continue;
    if (stack->num <= 0) continue;
    if (find_id_range && std::find(find_id_range->begin(), find_id_range->end(), stack->id) == find_id_range->end()) {
      continue;
    }
    if (!is_display_xiagu && stack->is_xiagu) continue;
    std::string caption = stack->_name();
    if (is_display_element) caption += stack->get_element_point_string();
    if (is_display_num) caption += compose("*{0}", {std::to_string(stack->num)});
    // The row holds the stack itself, so a pick reaches the stack wherever the list has moved it.
    add_row(caption)->on_click.add_listener(
        [panel, opening, stack, is_close] { panel->pick_item(opening, stack, is_close); });
  }
  show();
}

void item_picker_panel::display_select_player_plane(const std::vector<std::shared_ptr<player>>& b, bool can_null,
                                                    bool can_cancel,
                                                    std::function<void(std::shared_ptr<player>)> action) {
  if (b.empty()) {
    main_manager::global_tips("没有符合条件的人物", 0);
    return;
  }
  close_select_npc_plane_ac.reset();
  close_select_npc_plane_ac.add(std::move(action));
  const std::uint64_t opening = ++openings_;
  player_opening_ = opening;
  empty_rows();
  const auto panel = self<item_picker_panel>();
  if (can_cancel) {
    add_row("取消")->on_click.add_listener([panel, opening] {
      if (panel->player_opening_ == opening) panel->clear_close_select_npc_plane_ac();
      panel->ordinary_select_item_plane->set_active(false);
    });
  }
  if (can_null) add_row("无")->on_click.add_listener([panel, opening] { panel->pick_player(opening, nullptr); });
  for (const auto& who : b) {
    if (!who) continue;
    add_row(who->_name())->on_click.add_listener([panel, opening, who] { panel->pick_player(opening, who); });
  }
  show();
}

// Invoke, reset, hide, in that order: the callback may open a picker itself. The gu planting
// flow opens the character picker from an item picker that stays open; the reset that follows
// leaves the character callback pending and the panel showing the characters. A picker of the
// same kind opened by the callback keeps its callback, and any picker it opened stays shown.
void item_picker_panel::pick_item(std::uint64_t opening, const std::shared_ptr<item>& choice, bool hide) {
  if (item_opening_ != opening) return;
  const std::uint64_t before = openings_;
  const auto settle = [this, opening, before, hide] {
    if (item_opening_ == opening) clear_close_select_item_plane_ac();
    if (hide && openings_ == before) ordinary_select_item_plane->set_active(false);
  };
  try {
    close_select_item_plane_ac.invoke(choice);
  } catch (...) {
    settle();
    throw;
  }
  settle();
}

void item_picker_panel::pick_player(std::uint64_t opening, const std::shared_ptr<player>& choice) {
  if (player_opening_ != opening) return;
  const std::uint64_t before = openings_;
  const auto settle = [this, opening, before] {
    if (player_opening_ == opening) clear_close_select_npc_plane_ac();
    if (openings_ == before) ordinary_select_item_plane->set_active(false);
  };
  try {
    close_select_npc_plane_ac.invoke(choice);
  } catch (...) {
    settle();
    throw;
  }
  settle();
}

}  // namespace game
