#include "life/game_base_ui.hpp"
#include "world/int_conversion.hpp"
#include "world/season.hpp"

// The rule steps, saving and equipment that the game screen calls before they are built.
// Each keeps the screen playable: it does nothing, or only the part that the screen shows.

namespace game {

// TODO(stub): trait upkeep, season timers, buffs, realm conflicts, gu feeding and the characters'
// season turn; for now only the season label follows the clock.
void game_base_ui::process_season() { season_text->value = season::get_season_name(sp->season); }

// TODO(stub): weather, disaster, sect duties, calendar, storyline and bounty rules, year timers,
// character rules and the autosave counter; for now only the count of year steps.
void game_base_ui::process_year() { sp->year = add_clamped(sp->year, 1); }

// TODO(stub): the save and save-and-quit routines.
void game_base_ui::save_data_button_click() {}
void game_base_ui::save_quit_data_button_click() {}

// TODO(stub): undoing what equipment 3 to 16 gave while worn (taught skills, resistances); for now
// the slot is only emptied.
void game_base_ui::remove_zhuangbei(player& target) { target.zhuangbei = -1; }

}  // namespace game
