/*
 * Builds the ghost list and the rename box, and fills the list from the nagui_list of the player's
 * realm. Each row's buttons keep a handle to the ghost, not the ghost itself, and ghost_of looks
 * it up again at every click, since the ghost may have left in the meantime. Rename and release
 * then update or remove just their own row, while a failed lookup rebuilds the whole list.
 */
#include "panels/ghost_panels.hpp"

#include <algorithm>
#include <string>

#include "panels/character_panel.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// A row of the ghost list: 0 the name, 1 the kind, 2 rename, 3 release, 4 stats.
engine::ref<engine::game_object> ghost_row(engine::game_object& parent) {
  // display_yugui_plane reaches these children by index, so a new one belongs at the end unless
  // the indices there change too.
  auto row = game_row(parent, "yugui_perfab");
  game_label(*row, "name_text", "", 13);
  game_label(*row, "kind_text", "", 13);
  game_button(*row, "rename_button", "改名");
  game_button(*row, "release_button", "放生");
  game_button(*row, "stats_button", "属性");
  return row;
}

// For a ghost, reward_money is the value its rank name is taken from.
std::string ghost_title(const player& ghost) {
  return ghost._name() + "(" + team::get_guizu_rank_name(ghost.reward_money) + ")";
}

engine::ref<engine::text> label_of(const engine::ref<engine::game_object>& row, int index) {
  return row->child(index)->get_component<engine::text>();
}

engine::ref<engine::button> button_of(const engine::ref<engine::game_object>& row, int index) {
  return row->child(index)->get_component<engine::button>();
}

}  // namespace

void ghost_panels::build_on_canvas(engine::game_object& canvas) {
  yugui_perfab = ghost_row;
  auto ghosts = game_panel(canvas, "yuguiplane", false);
  yuguiplane = ghosts;
  game_label(*ghosts, "caption", "御鬼");
  auto list = game_scroll_area(*ghosts, "yugui_area", 420);
  yugui_transform = list->content;
  yugui_transform->add_component<engine::layout>()->spacing = 4;
  close_yugui_button = game_close_button(*ghosts, "close_yugui", "关闭");

  auto rename = game_panel(canvas, "change_name_plane", false);
  change_name_plane = rename;
  game_label(*rename, "caption", "为它取一个新名字");
  change_name_input = rename->add_child("change_name_input")->add_component<engine::input_field>();
  auto answers = game_row(*rename, "answers");
  sure_change_name = game_button(*answers, "sure_change_name", "确定");
  cancel_change_name = game_close_button(*rename, "cancel_change_name", "取消");
}

std::shared_ptr<player> ghost_panels::ghost_of(const character_handle& ghost) {
  if (auto found = resolve(ui(), ghost)) return found;
  main_manager::global_tips("这只鬼已不在你的麾下", 0);
  // The rebuild destroys the row whose button was clicked, so callers must return at once on null.
  display_yugui_plane();
  return nullptr;
}

void ghost_panels::display_yugui_plane() {
  const auto rows = yugui_transform->children();
  for (const auto& row : rows) engine::destroy(row);
  // Without the realm no rows are made, but the panel is still shown, empty.
  const auto realm = checked(ui().p).find_jingjie(team_type::wangui);
  const auto panel = self<ghost_panels>();
  if (realm) {
    for (const auto& each : std::vector(realm->nagui_list)) {
      const player& ghost = checked(each);
      const auto row = engine::instantiate(yugui_perfab, yugui_transform.get());
      label_of(row, 0)->value = ghost_title(ghost);
      label_of(row, 1)->value = team::get_gui_name(ghost.id).first;
      const character_handle handle = character_handle::of(character_kind::tamed_ghost, each);
      const engine::ref<engine::game_object> row_ref = row;
      button_of(row, 2)->on_click.add_listener([panel, handle, row_ref] {
        const auto ghost = panel->ghost_of(handle);
        if (!ghost) return;
        panel->change_name_input->set_text(or_empty(ghost->name));
        panel->change_name_plane->set_active(true);
        // All rows share this one confirm button. Were the old listeners kept, confirming a name
        // for a second ghost would also rename the first.
        panel->sure_change_name->on_click.remove_all_listeners();
        panel->sure_change_name->on_click.add_listener([panel, handle, row_ref] {
          const std::string wanted = panel->change_name_input->text();
          if (wanted.empty()) {
            main_manager::global_tips("名字不能为空", 0);
            return;
          }
          // The box closes before the ghost is looked up again, so if it is gone the player is
          // left with the notice and the rebuilt list. An empty name returns earlier and keeps the
          // box open.
          panel->change_name_plane->set_active(false);
          const auto renamed = panel->ghost_of(handle);
          if (!renamed) return;
          renamed->name = wanted;
          // The row may have been destroyed while the box was open, hence the test; the new name
          // is already stored by then.
          if (row_ref) label_of(row_ref, 0)->value = ghost_title(*renamed);
        });
      });
      button_of(row, 3)->on_click.add_listener([panel, handle, row_ref] {
        const auto ghost = panel->ghost_of(handle);
        if (!ghost) return;
        // The realm is fetched anew at the click, and the ghost is matched by pointer, so another
        // with the same name or kind isn't released in its place.
        auto& held = checked(checked(panel->ui().p).find_jingjie(team_type::wangui)).nagui_list;
        const auto found = std::find(held.begin(), held.end(), ghost);
        if (found != held.end()) held.erase(found);
        if (row_ref) engine::destroy(row_ref);
      });
      button_of(row, 4)->on_click.add_listener([panel, handle] {
        const auto ghost = panel->ghost_of(handle);
        if (!ghost) return;
        main_manager::global_info(compose("灵力:{0}\n体术:{1}", {std::to_string(ghost->strength), std::to_string(ghost->body_art)}), 0, 0);
      });
    }
  }
  yuguiplane->set_active(true);
}

}  // namespace game
