#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "world/gender_type.hpp"
#include "world/json/json.hpp"

namespace game {

// The meta-progress record of the installation, kept in "playerdata.bin" and shared by every life:
// the currency, the handbooks, the settings of the title screen, the advert counters and the bought
// rebirth levels. Nobody keeps a copy across frames: each user loads it, changes it and saves it at
// once, or it would overwrite what the other operations saved meanwhile.
struct player_data {
  // The most soul fragments a record holds after a load and before a save.
  static constexpr int max_soul_fragment = 10000;
  // What the first recording of an achievement pays.
  static constexpr int achievement_soul_fragment = 10;
  // What the first recording of an ending pays.
  static constexpr int end_soul_fragment = 500;
  // The file of the record in the save folder.
  static constexpr const char* file_name = "playerdata.bin";

  // Gender of the next life's character, set on the title screen.
  gender_type player_gender = gender_type::male;
  // The first-run gender question has been answered.
  bool is_male_ask = false;
  // The meta currency; every spender checks the balance first, so no lower bound is kept here.
  int soul_fragment = 100;
  // 5 or 25: the years until the next storyline follow-up of the event engine.
  int wanhua_event_year = 5;
  // Trait combinations found in any life.
  std::vector<int> combo_handbook_data;
  // Achievement ids earned.
  std::vector<int> achievement_handbook_data;
  // Ending ids reached.
  std::vector<int> end_data;
  // Tutorial ids already shown; each is shown once per installation.
  std::vector<int> course_data;
  // Music and the tap sound are on.
  bool music = true;
  // The name entered on the title screen; empty until one is entered.
  std::string player_name;
  // Rewarded adverts watched on the day ad_time.
  int ad_count = 0;
  // The day that ad_count belongs to: local midnight of the day the record is made.
  engine::date_time ad_time = engine::clock::today();
  // When the current advert cool-down started; the zero date when none did.
  engine::date_time ad_now_cd_time;
  // Length of the current advert cool-down in whole seconds.
  int ad_cd = 0;
  // Rebirth-level id -> bought level; a missing id counts as level 0.
  std::map<int, int> rebirth_level;

  // The bought level of a rebirth-level id, 0 when none was bought.
  int rebirth_level_of(int id) const;

  // The record from its file, with soul_fragment lowered to max_soul_fragment; a missing file is
  // first written with a default record, which is returned. While the file is the one last read
  // or written here (same file, size and times, same cipher settings), the record read then is
  // returned without reading the file again.
  static player_data load();
  // Whether the record holds the tutorial `id` as shown: load().course_data holds it, without a
  // copy of the record. A tutorial the kept record holds as shown is answered at once, without a
  // look at the file: one shown stays shown while the game runs, even if something outside the
  // game takes it out of the file.
  static bool course_shown(int id);
  // Lowers p.soul_fragment to max_soul_fragment, then writes p to the file.
  static void save(player_data& p);
  // Records an achievement; the first recording of an id pays achievement_soul_fragment. Does
  // nothing in a life under the special name.
  static void save_achievement(int id);
  // Records an ending; the first recording of an id pays end_soul_fragment. Does nothing in a life
  // under the special name.
  static void save_end(int id);
  // Stores a bought rebirth level; a stored level is never lowered. The caller has already paid
  // the price into a record it saved itself.
  static void save_rebirth_level(int id, int level);
};
LIFESIM_RECORD(player_data, LIFESIM_FIELD(player_gender), LIFESIM_FIELD(is_male_ask), LIFESIM_FIELD(soul_fragment),
               LIFESIM_FIELD(wanhua_event_year), LIFESIM_FIELD(combo_handbook_data),
               LIFESIM_FIELD(achievement_handbook_data), LIFESIM_FIELD(end_data), LIFESIM_FIELD(course_data),
               LIFESIM_FIELD(music), LIFESIM_FIELD(player_name), LIFESIM_FIELD(ad_count), LIFESIM_FIELD(ad_time),
               LIFESIM_FIELD(ad_now_cd_time), LIFESIM_FIELD(ad_cd), LIFESIM_FIELD(rebirth_level))

}  // namespace game
