#include "life/game_base_ui.hpp"
#include "world/int_conversion.hpp"
#include "world/season.hpp"

// The handlers of panels and rule steps that the game screen binds or calls before they are built.
// Each keeps the screen playable: it does nothing, or only the part that the screen shows.

namespace game {

// TODO(stub): trait upkeep, season timers, buffs, realm conflicts, gu feeding and the characters'
// season turn; for now only the season label follows the clock.
void game_base_ui::process_season() { season_text->value = season::get_season_name(sp->season); }

// TODO(stub): weather, disaster, sect duties, calendar, storyline and bounty rules, year timers,
// character rules and the autosave counter; for now only the count of year steps.
void game_base_ui::process_year() { sp->year = add_clamped(sp->year, 1); }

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

// TODO(stub): the save and save-and-quit routines.
void game_base_ui::save_data_button_click() {}
void game_base_ui::save_quit_data_button_click() {}

// TODO(stub): the special smithing panel and its confirmation.
void game_base_ui::open_special_creat_item_plane() {}
void game_base_ui::sure_special_creat_item_button_click() {}

// TODO(stub): the place list of the travel map.
void game_base_ui::big_button_click(const std::vector<int>&) {}

// TODO(stub): the action panel with the activities of the place, extra and sect activities.
void game_base_ui::display_ac_plane() {}

// TODO(stub): the bag panel's tabs, filters, count buttons and use button.
void game_base_ui::bag_ui_start() {}

// TODO(stub): undoing what equipment 3 to 16 gave while worn (taught skills, resistances); for now
// the slot is only emptied.
void game_base_ui::remove_zhuangbei(player& target) { target.zhuangbei = -1; }

// TODO(stub): the alchemy panel.
void game_base_ui::select_liandan_material(int, engine::ref<engine::text>) {}
void game_base_ui::sure_liandan_button_click() {}
void game_base_ui::close_liandan_button_click() {}

// TODO(stub): the character panel, its list filters and the six tabs of a character's sheet.
void game_base_ui::character_button_click() {}
void game_base_ui::character_button_all_click() {}
void game_base_ui::character_button_near_npc_click() {}
void game_base_ui::character_button_player_click() {}
void game_base_ui::display_character_skill() {}
void game_base_ui::display_character_fightinfo() {}
void game_base_ui::display_character_jiaohu() {}
void game_base_ui::display_character_nearbehaviourinfo() {}
void game_base_ui::display_character_bag() {}
void game_base_ui::display_now_task() {}
void game_base_ui::character_more_info_button_click() {}
void game_base_ui::fight_relaxe_button_click(int) {}
void game_base_ui::character_all_close_button_click() {}

// TODO(stub): the sect panel.
void game_base_ui::team_button_click() {}

// TODO(stub): the life-skill list and the use of a life skill.
void game_base_ui::life_button_click() {}
void game_base_ui::use_life_skill() {}

// TODO(stub): the gu-refining panel.
void game_base_ui::select_guyin_button_click() {}
void game_base_ui::clear_guyin_button_click() {}
void game_base_ui::liangu_button_click() {}
void game_base_ui::close_liangu_button_click() {}

// TODO(stub): the insect picker that follows the payment, and the planting itself.
void game_base_ui::xiagu_button_click() { check_remove_ac_point(30); }

}  // namespace game
