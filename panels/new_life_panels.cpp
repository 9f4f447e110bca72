#include "engine/runtime.hpp"
#include "engine/ui/input_blocker.hpp"
#include "life/add_point_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The panels a new life opens with: the race panel, the special starts bought with soul fragments,
// the trait offer with its locks, and the attribute points.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  // The race panel covers the game panel until a race is chosen.
  auto race = game_panel(canvas, "select_race_plane", false);
  ui.select_race_plane = race;
  race->add_component<engine::input_blocker>();
  game_label(*race, "title", "<b>选择你这一世的出身</b>", 18)->alignment = engine::text_alignment::upper_center;
  ui.man_button = game_button(*race, "man_button", "人族");
  ui.sprite_button = game_button(*race, "sprite_button", "妖族");
  ui.doll_button = game_button(*race, "doll_button", "人偶");
  ui.special_player_button = game_button(*race, "special_player_button", "特殊转生");
  ui.race_back_button = game_button(*race, "race_back_button", "返回");

  auto special = game_panel(canvas, "special_player_plane", false);
  ui.special_player_plane = special;
  ui.all_special_player_transform = holder(*special, "all_special_player_transform");
  ui.special_player_info = game_label(*special, "special_player_info", "");
  ui.special_player_remove_soul = game_label(*special, "special_player_remove_soul", "");
  ui.now_soul_fragment_num_text = game_label(*special, "now_soul_fragment_num_text", "");
  ui.spe_man_toggle = game_toggle(*special, "spe_man_toggle", "人族");
  ui.spe_sprite_toggle = game_toggle(*special, "spe_sprite_toggle", "妖族");
  ui.spe_doll_toggle = game_toggle(*special, "spe_doll_toggle", "人偶");
  ui.spe_ad_button = game_button(*special, "spe_ad_button", "获取碎片");
  ui.spe_back_button = game_button(*special, "spe_back_button", "返回");
  ui.sure_spe_p_button = game_button(*special, "sure_spe_p_button", "确定");

  auto offer = game_panel(canvas, "select_deskill_plane", false);
  ui.select_deskill_plane = offer;
  ui.now_soul_fragment_text = game_label(*offer, "now_soul_fragment_text", "");
  ui.point_text = game_label(*offer, "point_text", "");
  ui.remove_point_text = game_label(*offer, "remove_point_text", "");
  ui.deskill_area_slider = game_slider(*offer, "deskill_area_slider");
  ui.deskill_area_rect = game_scroll_area(*offer, "deskill_area_rect", 300);
  ui.select_deskill_pantent = ui.deskill_area_rect->content;
  ui.deskill_name = game_label(*offer, "deskill_name", "");
  ui.deskill_info_text = game_label(*offer, "deskill_info_text", "");
  ui.select_deskill_ad_button = game_button(*offer, "select_deskill_ad_button", "获取碎片");
  ui.update_deskill_button = game_button(*offer, "update_deskill_button", "重新随机");
  ui.clear_deskill_select_button = game_button(*offer, "clear_deskill_select_button", "清空选择");
  ui.sure_select_deskill_button = game_button(*offer, "sure_select_deskill_button", "确定");
  auto lock = game_panel(canvas, "lock_deskill_plane", false);
  ui.lock_deskill_plane = lock;
  ui.lock_deskill_text = game_label(*lock, "lock_deskill_text", "");
  ui.sure_lock_button = game_button(*lock, "sure_lock_button", "确定");

  auto points = game_panel(canvas, "add_point_plane", false);
  points->add_component<add_point_system>();
  ui.add_point_plane = points;
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.man_button, screen, &game_base_ui::man_button_click);
  bind_click(ui.doll_button, screen, &game_base_ui::doll_button_click);
  bind_click(ui.sprite_button, screen, &game_base_ui::sprite_button_click);
  bind_click(ui.special_player_button, screen, &game_base_ui::special_player_button_click);
  bind_click(ui.sure_select_deskill_button, screen, &game_base_ui::sure_select_deskill_button_click);
  bind_click(ui.spe_back_button, screen, &game_base_ui::spe_back_button_click);
  bind_click(ui.sure_spe_p_button, screen, &game_base_ui::sure_spe_p_button_click);
  ui.spe_man_toggle->on_value_changed.add_listener([screen](bool on) { screen->spe_man_toggle_value_change(on); });
  ui.spe_doll_toggle->on_value_changed.add_listener([screen](bool on) { screen->spe_doll_toggle_value_change(on); });
  ui.spe_sprite_toggle->on_value_changed.add_listener(
      [screen](bool on) { screen->spe_sprite_toggle_value_change(on); });
  bind_click(ui.update_deskill_button, screen, &game_base_ui::update_deskill_button_click);
  keep_in_step(ui.deskill_area_slider, ui.deskill_area_rect);
  bind_click(ui.clear_deskill_select_button, screen, &game_base_ui::clear_deskill_select_button_click);
  // Leaving before the life starts abandons it: nothing is saved and nothing is paid.
  ui.race_back_button->on_click.add_listener([] { engine::runtime::current().load_scene(1); });
  bind_click(ui.select_deskill_ad_button, screen, &game_base_ui::open_ad_plane);
  bind_click(ui.spe_ad_button, screen, &game_base_ui::open_ad_plane);
}

}  // namespace

const panel_group new_life_panels{nullptr, &build, &bind};

// TODO(stub): the race buttons set the race and life span and open the trait offer.
void game_base_ui::man_button_click() {}
void game_base_ui::sprite_button_click() {}
void game_base_ui::doll_button_click() {}

// TODO(stub): the special starts bought with soul fragments.
void game_base_ui::special_player_button_click() {}
void game_base_ui::spe_back_button_click() {}
void game_base_ui::sure_spe_p_button_click() {}
void game_base_ui::spe_man_toggle_value_change(bool) {}
void game_base_ui::spe_sprite_toggle_value_change(bool) {}
void game_base_ui::spe_doll_toggle_value_change(bool) {}

// TODO(stub): confirming, re-rolling and clearing the trait picks.
void game_base_ui::sure_select_deskill_button_click() {}
void game_base_ui::update_deskill_button_click() {}
void game_base_ui::clear_deskill_select_button_click() {}

// TODO(stub): the manager's advert panel (main_manager.open_ad_plane).
void game_base_ui::open_ad_plane() {}

}  // namespace game
