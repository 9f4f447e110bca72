#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "life/item_use.hpp"
#include "life/screen_hook.hpp"
#include "persistence/save_beside.hpp"
#include "world/element.hpp"
#include "world/gender_type.hpp"
#include "world/ids/fight.hpp"
#include "world/item.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/race.hpp"
#include "world/running_life.hpp"
#include "world/small_tips_type.hpp"
#include "world/special_value.hpp"
#include "world/team_type.hpp"

namespace game {

class main_manager;

// The game screen's controller, one per life: it owns the world state, the player, the partners
// and the prepared battle, serves the event queue, runs the clock of the life, keeps the message
// log and saves. The game layer reaches it through `instance`; the rules of the world reach it as
// the running life that it registers when it wakes.
//
// Where its members live: its state and the screen's own controls in this header; creation and
// the first frame in game_base_ui.cpp and ui_binding.cpp; the running life in
// running_life_services.cpp; the queue in event_queue.cpp; the log in message_log.cpp; the clock
// in time_step.cpp and life_span.cpp; made-up characters in made_characters.cpp (the parties
// themselves are set up and settled by combat/); the season and year steps in season_step.cpp, year_step.cpp and yearly_character_rules.cpp; saving
// in saving.cpp; the gu feeding in gu_feeding.cpp; the new world in world_seeding.cpp; the
// tutorial list in tutorial_list.cpp; item use and worn equipment in item_use.cpp. The panels of
// the screen are components on the same object, each in its own header and source of panels/
// with its controls, its selection state and its handlers; the controller reaches them only
// through the hooks below.
class game_base_ui : public engine::component, public running_life {
public:
  // ---- Controller state, with the values a new game screen starts from.

  // The game screen of the running life; set at creation.
  static engine::ref<game_base_ui> instance;
  // The main player: the manager's template character, or the saved one of a continued life.
  std::shared_ptr<player> p;
  // The persistent manager, found at creation.
  engine::ref<main_manager> m;
  // The trait-point budget of the offer; after the start of a life, the points left unspent,
  // which the yearly rules read.
  int max_point = 10;
  // The character whose sheet is open on the character panel: the target of interactions, which
  // the fights of events are set up against.
  std::shared_ptr<player> now_select_character;
  // The prepared enemy party.
  std::vector<std::shared_ptr<player>> enemys;
  // The name of the prepared fight, which event texts show for "#enemy_name#".
  std::string enemy_name;
  // The first enemy of the prepared fight.
  std::shared_ptr<player> enemys_temple;
  // The descriptive prefix of the prepared enemy party.
  std::string enemy_qianzhui;
  // The loot of the prepared fight.
  std::vector<std::shared_ptr<item>> fight_reward;
  // The world state of the running life; a continued life replaces it by the saved one.
  std::shared_ptr<special_value> sp = std::make_shared<special_value>();
  // The player's partners, in the order they joined.
  std::vector<std::shared_ptr<npc>> partners;
  // The id of the prepared or last fight.
  int fight_id = 0;
  // The fights in which the player may flee.
  std::vector<int> can_run_list{ids::fight::can_run.begin(), ids::fight::can_run.end()};
  // Year steps until the next autosave.
  int random_save_timer = 4;
  // An autosave routine is running.
  bool is_random_save = false;

  // ---- Scene references: set by the scene, never made by code.

  // Main screen.
  // The game panel: event panels are cloned under it, each as its second-to-last child.
  engine::ref<engine::game_object> game_plane;
  // The template of the event panel.
  engine::object_template event_system_perfab;
  // The four main panels: 0 characters, 1 sect, 2 actions, 3 life skills.
  std::vector<engine::ref<engine::game_object>> main_planes;
  // The template of a plain list row (a button with one label).
  engine::object_template ordinary_black_small_button;

  // Saving.
  engine::ref<engine::button> save_data_button;
  engine::ref<engine::button> save_quit_data_button;

  // Tutorials.
  // The template of the tutorial popup.
  engine::object_template course_gameobject;
  // Opens the tutorial list.
  engine::ref<engine::button> course_button;
  // The tutorial list; its rows sit under its first child's first child's first child.
  engine::ref<engine::game_object> course_lister_plane;

  // Message log.
  // The log of the year, inside a scroll view.
  engine::ref<engine::text> small_tips_text;
  // The enlarged copy of the log, inside a scroll view of its own.
  engine::ref<engine::text> big_small_tips_text;
  // The enlarged view.
  engine::ref<engine::game_object> big_small_tips_plane;
  // Shows and hides the enlarged view.
  engine::ref<engine::button> display_big_small_tips_button;

  // Status and time.
  // The era, season and weather labels.
  engine::ref<engine::text> dynasty_text;
  engine::ref<engine::text> season_text;
  engine::ref<engine::text> weather_text;
  // Ends the year, asking first while 5 or more points are left.
  engine::ref<engine::button> next_time_button;
  // The confirmation of the year's end, with its confirm control.
  engine::ref<engine::game_object> next_time_ask_plane;
  engine::ref<engine::button> sure_next_time;
  // The status labels: the name, the powers with the best realm, the purse and standing.
  std::array<engine::ref<engine::text>, 3> main_menu_text;
  // The place where the player stands.
  engine::ref<engine::text> now_stay_name;
  // The action points left in the year.
  engine::ref<engine::text> ac_point_text;

  // Time overlay: the panel and the text that each time step types.
  engine::ref<engine::game_object> season_run_plane;
  engine::ref<engine::text> season_run_text;

  // Battle: the panel that carries the fight_script, and the ground drawn behind it, which the
  // battle panel builds; the prepared fight is started and ended here and in combat.
  engine::ref<engine::game_object> fight_plane;
  engine::ref<engine::game_object> fight_background_plane;

  // ---- Hooks: the panels add their listeners when they wake, so that the controller, the rules
  // and the event panel reach a panel without knowing it. Each runs in the order the panels came.

  // An event panel closed (event_panel_closed).
  screen_hook<> on_event_panel_closed;
  // A yearly rule moved the player (player_moved).
  screen_hook<> on_player_moved;
  // A saved life is continued instead of a new one, at the first frame.
  screen_hook<> on_life_continued;
  // The continue routine has installed the saved life (saved_life_installed).
  screen_hook<> on_saved_life_installed;
  // A time step begins, with its overlay started.
  screen_hook<> on_time_step;
  // The rules close the character panels (close_character_panels).
  screen_hook<> on_character_panels_closed;
  // A character died (forget_dead_character).
  screen_hook<const player&> on_character_died;
  // The main player used an item from a bag: the bag list shows that bag again with all kinds and
  // the detail panel closes.
  screen_hook<player&> on_item_used;
  // Reading the pill book (丹书残卷) opens the pill-book panel; reading the ghost handbook opens it.
  screen_hook<> on_open_danshucanjuan;
  screen_hook<> on_open_guizutujian;

  void event_panel_closed();
  void player_moved();
  void saved_life_installed();

  // ---- Creation, first frame and every frame (game_base_ui.cpp).

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

  // Binds the screen's own controls once, at the first frame (ui_binding.cpp).
  void start_ui_bind();
  // Hides every main panel except the one at `index`, whose state stays as it is.
  void close_main_planes(int index);

  // ---- The running life as the rules of the world see it (running_life_services.cpp).

  player& main_player() override;
  special_value& world_state() override;
  std::vector<std::shared_ptr<npc>>& partner_list() override;
  void show_notice(const std::string& s, int button_mode) override;
  // Opens the tutorial popup unless this installation has seen the tutorial, and records it.
  void show_course(int id) override;
  void show_place(const std::string& label) override;
  // Ends the life at once through the manager's end-of-life screen.
  void toreward() override;
  // The death routine: five seconds after "你死亡了", the end-of-life screen.
  void dead_ie() override;
  void close_character_panels() override;
  void forget_dead_character(const player& dead) override;
  void use_item(player& user, item& i, int num) override;
  // creat_a_enemy without the pending party: the made character is taken off it at once.
  std::shared_ptr<player> creat_a_captive(const std::string& name, int strength, int body_art, race r,
                                          gender_type gt, element e, team_type team) override;
  std::vector<std::string> random_name_load() override;
  void random_name_save(const std::vector<std::string>& names) override;

  // ---- New world (world_seeding.cpp) and tutorial list (tutorial_list.cpp).

  // Seeds the world state of a new life: map, pools, content-reduced edits, extra activity 1.
  void seed_new_world();
  // Shows the list of every tutorial; a row shows its tutorial again.
  void course_button_click();

  // ---- Event queue (event_queue.cpp).

  // Serves the head of the event queue; an empty queue serves nothing.
  void creat_next_event() override;
  // Serves one value: a queue code, or an event id that gets its own event panel.
  void creat_event(int event_id);
  // Removes one waiting copy of an event id from each place that holds one.
  void remove_event(int id);
  // Starts the prepared battle on the battle panel.
  void start_fight();

  // ---- Message log (message_log.cpp).

  // Appends one line to the message log under the label of its category.
  void update_small_tips(const std::string& s, small_tips_type type, bool is_enter) override;
  // Shows or hides the enlarged log; it opens with a copy of the log as it stands.
  void display_big_small_tips_button_click();

  // ---- Clock of the life (time_step.cpp, life_span.cpp).

  // Pays action points for the live game screen, running one season step per band boundary
  // crossed; false, with the notice "行动力不足", when the points do not cover the cost.
  static bool check_remove_ac_point(int value);
  // One time step: a season step, or the end of the year (which may first ask for confirmation).
  void next_time(bool is_season, bool is_ask, int start_season);
  // The time overlay: types the text, then hides itself.
  engine::routine season_run(std::string s);
  // The life step: death by age, or the ascension of a body-art master.
  void life_process();
  // The life span in years.
  int get_max_life_num() const;
  // The extra life span in years, at most 50.
  int get_other_life() const;

  // ---- Made-up characters (made_characters.cpp).

  // Makes a made-up character, appends it to the pending enemy party and returns it.
  std::shared_ptr<player> creat_a_enemy(const std::string& name, bool is_random_skill, int strength, int body_art,
                                        race r, gender_type gt, element e, team_type team);

  // ---- The season step (season_step.cpp).

  // The rule step of every season: trait and sect upkeep, season timers, realm conflicts, buffs,
  // death by weakness, gu insects, and the season turn of every partner and character.
  void process_season();
  // The traits and flags that count seasons: 样貌普通, the immortal's favour, the immortal pills,
  // the burning 火折子.
  void special_run_season();
  // The power a hehuan member drew from others ebbs away season by season.
  void hehuan_remove();
  // Ticks the season timers against the event queue and drops the ones that fired.
  void season_timing_event_check();
  // Realms whose elements overcome each other wear down power and body art.
  void jingjie_debuff();
  // Feeds the gu insects kept by a member of 蚀月 from the poisons of the bag.
  void check_guchong_eat_duwu();
  // Feeds poison materials of the bag worth `point` food points; returns the need left unmet
  // (0 or less when it was covered).
  int remove_duwu(int point);

  // ---- The year step (year_step.cpp, yearly_character_rules.cpp).

  // The rule step of every year: weather, disaster, sect duty, the era, storyline and bounty
  // rules, year timers, the yearly character rules, the labels, the autosave countdown, the year.
  void process_year();
  // Draws the weather of the year.
  void change_weather();
  // The bureau calls a member whose merit has sunk below -9.
  void team_year_check();
  // The storyline, justice and duty rules of the year.
  void special_run();
  // The bounty hunters: a bounty makes them likelier every year until they come.
  void reward_money();
  // Ticks the year timers against the event queue and drops the ones that ran out.
  void timing_event_check();
  // Equipment, trait, age, sect and treasure rules of the player and partners for the year.
  void yearly_character_rules();
  // The autosave: the first time with its tutorial, then a save 0.1 s later.
  engine::routine random_save();

  // ---- Saving and endings (saving.cpp).

  // Writes the running life into slot 1, with the event of the topmost open event panel, and
  // waits until it is on disk; a failure throws save_error. The controls and the autosave use
  // begin_save and go on with the frames instead.
  void save_data();
  // Takes what a save writes (the world as its text, with the event of the topmost open event
  // panel) and hands the writing to the background: the frames go on while it is written, and the
  // ticket says when it is done and how it came out.
  std::shared_ptr<const save_ticket> begin_save();
  // The save control's routine: a notice, 0.5 s, the save and its outcome, the control again.
  engine::routine save();
  // The save-and-quit control's routine: as save, then the application quits 0.5 s after a
  // save that succeeded.
  engine::routine save_quit();
  // The ending that leaves the world: 20 s after its line the life folder goes and the game quits.
  // Started on the event panel that shows it, and over when that panel closes.
  static engine::routine end1_ie();
  // The endless ending: the player grows a year older every second, for as long as its event
  // panel stays open.
  static engine::routine end_timer_ie();
  // Binds the save control and the save-and-quit control to their routines.
  void bind_save_button();
  void bind_save_quit_button();

  // ---- Item use and worn equipment (item_use.cpp).

  // The text of the use in progress; empty between uses. An effect that writes it replaces the
  // standard text of the use.
  std::string use_item_event_info;
  // Teaches the technique book i to pl and answers the line that says so.
  std::string studio_skill(const item& i, player& pl);
  // Puts on equipment zhuangbei (its id): sets the worn id, then grants the piece's bonus.
  void add_zhuangbei(player& pl, int zhuangbei);
  // Takes a character's equipment off: takes away the worn piece's bonus, then empties the slot.
  void remove_zhuangbei(player& target) override;

private:
  // One use of the stack by its kind; false when the use is refused and ends at once.
  bool use_once(player& user, item& i, int num, const item_use::realm_scale& s);
  void use_danyao(player& user, const item& i, const item_use::realm_scale& s);
  void use_lingbao(player& user, const item& i, const item_use::realm_scale& s);
  // A good by its id; false for the sect badge refused, which gives back the whole count.
  bool use_wupin(player& user, item& i, int num);
  // The locust avatar let loose (good 19).
  void release_huangzai(player& user);
  // The gu book's reckoning of how many seasons the carried poisons feed the insects.
  void estimate_gu_food();
  // Death by an item: the death routine for the main player, leaving the party for a partner.
  void die_of_item(player& user);
  // Whether user is one of the partners itself (not a character that shares a partner's id).
  bool is_partner(const player& user) const;
  // The use in progress has started the main player's death routine.
  bool item_death_started_ = false;
  // The death routine that dead_ie starts on the controller.
  engine::routine dead_routine();
  // Whether a finished save came out well; a failure is written to the log.
  static bool saved_well(const save_ticket& ticket);
  // The time overlay routine of the last time step: the only routine a time step stops.
  engine::routine_handle season_run_routine;
  // The frame the time overlay was last shown in: the press that passed the time, applied in that
  // same frame, is no tap on the overlay.
  std::int64_t season_run_shown_frame_ = -1;
  // How much of the message log already has its spaces turned into no-break spaces.
  std::size_t small_tips_turned_ = 0;
};

}  // namespace game
