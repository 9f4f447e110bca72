#include <string>
#include <utility>
#include <vector>

#include "engine/runtime.hpp"
#include "life/game_base_ui.hpp"

namespace game {

namespace {

// Keeps a list's slider and its scroll view in step: each follows the other, and the slider runs
// from the bottom up as the view's position does.
void keep_in_step(const engine::ref<engine::slider>& bar, const engine::ref<engine::scroll_view>& view) {
  bar->direction = engine::slider_direction::bottom_to_top;
  bar->on_value_changed.add_listener([view](float v) { view->set_vertical_normalized_position(v); });
  view->on_value_changed.add_listener([bar](float v) { bar->set_value(v); });
}

// The ten region buttons, in the order of big_map_buttons, with the place list each one shows.
struct region_button {
  const char* name;
  std::vector<int> special_value::*places;
};
const region_button regions[] = {
    {"中州", &special_value::zhongzhou_map}, {"岚州", &special_value::lanzhou_map},
    {"虹州", &special_value::hongzhou_map},  {"轩州", &special_value::xuanzhou_map},
    {"宁州", &special_value::ningzhou_map},  {"月州", &special_value::yuezhou_map},
    {"云州", &special_value::yunzhou_map},   {"浅州", &special_value::qianzhou_map},
    {"启州", &special_value::qizhou_map},    {"东海", &special_value::donghai_map},
};

}  // namespace

void game_base_ui::start_ui_bind() {
  next_time_button->on_click.add_listener([this] { next_time(false, true, -1); });
  sure_next_time->on_click.add_listener([this] {
    next_time(false, false, -1);
    next_time_ask_plane->set_active(false);
  });
  man_button->on_click.add_listener([this] { man_button_click(); });
  doll_button->on_click.add_listener([this] { doll_button_click(); });
  sprite_button->on_click.add_listener([this] { sprite_button_click(); });
  special_player_button->on_click.add_listener([this] { special_player_button_click(); });
  sure_select_deskill_button->on_click.add_listener([this] { sure_select_deskill_button_click(); });
  spe_back_button->on_click.add_listener([this] { spe_back_button_click(); });
  sure_spe_p_button->on_click.add_listener([this] { sure_spe_p_button_click(); });
  spe_man_toggle->on_value_changed.add_listener([this](bool on) { spe_man_toggle_value_change(on); });
  spe_doll_toggle->on_value_changed.add_listener([this](bool on) { spe_doll_toggle_value_change(on); });
  spe_sprite_toggle->on_value_changed.add_listener([this](bool on) { spe_sprite_toggle_value_change(on); });
  update_deskill_button->on_click.add_listener([this] { update_deskill_button_click(); });
  sure_special_creat_item_button->on_click.add_listener([this] { sure_special_creat_item_button_click(); });
  keep_in_step(deskill_area_slider, deskill_area_rect);
  clear_deskill_select_button->on_click.add_listener([this] { clear_deskill_select_button_click(); });
  // Leaving before the life starts abandons it: nothing is saved and nothing is paid.
  race_back_button->on_click.add_listener([] { engine::runtime::current().load_scene(1); });
  save_data_button->on_click.add_listener([this] { save_data_button_click(); });
  save_quit_data_button->on_click.add_listener([this] { save_quit_data_button_click(); });
  ordinary_creat_item_button->on_click.add_listener([this] { creat_item_plane->set_active(true); });
  special_creat_item_button->on_click.add_listener([this] { open_special_creat_item_plane(); });
  course_button->on_click.add_listener([this] { course_button_click(); });
  select_deskill_ad_button->on_click.add_listener([this] { open_ad_plane(); });
  spe_ad_button->on_click.add_listener([this] { open_ad_plane(); });
  display_big_small_tips_button->on_click.add_listener([this] { display_big_small_tips_button_click(); });
  for (std::size_t i = 0; i < std::size(regions); ++i) {
    const region_button region = regions[i];
    big_map_buttons.at(i)->on_click.add_listener([this, region] {
      sp->now_select_zhouname_move_to = region.name;
      big_button_click((*sp).*region.places);
    });
  }
  ac_display_button->on_click.add_listener([this] { display_ac_plane(); });
  bag_ui_start();
  for (std::size_t i = 0; i < liandan_material_buttons.size(); ++i) {
    const auto slot_button = liandan_material_buttons.at(i);
    const auto label = slot_button->object().get_component_in_children<engine::text>(true);
    slot_button->on_click.add_listener([this, i, label] { select_liandan_material(static_cast<int>(i), label); });
  }
  sure_liandan_button->on_click.add_listener([this] { sure_liandan_button_click(); });
  close_liandan_button->on_click.add_listener([this] { close_liandan_button_click(); });
  character_button->on_click.add_listener([this] { character_button_click(); });
  character_button_all->on_click.add_listener([this] { character_button_all_click(); });
  character_button_near_npc->on_click.add_listener([this] { character_button_near_npc_click(); });
  character_button_player->on_click.add_listener([this] { character_button_player_click(); });
  const std::vector<void (game_base_ui::*)()> sheet_tabs = {
      &game_base_ui::display_character_skill,   &game_base_ui::display_character_fightinfo,
      &game_base_ui::display_character_jiaohu,  &game_base_ui::display_character_nearbehaviourinfo,
      &game_base_ui::display_character_bag,     &game_base_ui::display_now_task};
  for (std::size_t i = 0; i < sheet_tabs.size(); ++i) {
    const auto tab = sheet_tabs.at(i);
    base_character_info_buttons.at(i)->on_click.add_listener([this, tab] { (this->*tab)(); });
  }
  keep_in_step(character_area_slider, character_area_rect);
  character_more_info_button->on_click.add_listener([this] { character_more_info_button_click(); });
  for (int i = 0; i < 2; ++i) {
    fight_relaxe_buttons.at(static_cast<std::size_t>(i))->on_click.add_listener([this, i] { fight_relaxe_button_click(i); });
  }
  character_all_close_button->on_click.add_listener([this] { character_all_close_button_click(); });
  team_button->on_click.add_listener([this] { team_button_click(); });
  life_button->on_click.add_listener([this] { life_button_click(); });
  life_skill_plane_button->on_click.add_listener([this] { use_life_skill(); });
  select_guyin_button->on_click.add_listener([this] { select_guyin_button_click(); });
  clear_guyin_button->on_click.add_listener([this] { clear_guyin_button_click(); });
  liangu_button->on_click.add_listener([this] { liangu_button_click(); });
  close_liangu_button->on_click.add_listener([this] { close_liangu_button_click(); });
  xiagu_button->on_click.add_listener([this] { xiagu_button_click(); });
}

}  // namespace game
