#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "world/deskill.hpp"
#include "world/element.hpp"
#include "world/gender_type.hpp"
#include "world/ids/fight.hpp"
#include "world/item.hpp"
#include "world/json/vector2_int.hpp"
#include "world/life_skill.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/race.hpp"
#include "world/running_life.hpp"
#include "world/small_tips_type.hpp"
#include "world/special_value.hpp"
#include "world/team_type.hpp"

namespace game {

class main_manager;

// The order of grid points in the gu-refining lure table: by x, then by y.
struct vector2_int_less {
  bool operator()(const vector2_int& a, const vector2_int& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

// The game screen's controller, one per life: it owns the world state, the player, the partners,
// the prepared battle and the selection state of the panels, holds every panel, template and
// control of the screen, serves the event queue, runs the clock of the life and keeps the message
// log. The game layer reaches it through `instance`; the rules of the world reach it as the running
// life that it registers when it wakes.
class game_base_ui : public engine::component, public running_life {
public:
  // ---- Controller state, with the values a new game screen starts from.

  // The game screen of the running life; set at creation.
  static engine::ref<game_base_ui> instance;
  // The main player: the manager's template character, or the saved one of a continued life.
  std::shared_ptr<player> p;
  // The persistent manager, found at creation.
  engine::ref<main_manager> m;
  // The special start chosen on the race panel, -1 for none.
  int spe_id = -1;
  // The race that a special start forces.
  race spe_race = race::man;
  // The trait-point budget of the offer; after the start of a life, the points left unspent.
  int max_point = 10;
  // How many traits may be picked.
  int can_select_deskill_num = 3;
  // The picked trait ids, oldest first.
  std::vector<int> select_deskill_list;
  // Every trait, trait id n at index n - 1; loaded by the offer and dropped once the life starts.
  std::optional<std::vector<deskill>> all_deskill;
  // The traits locked for the next re-roll.
  std::vector<int> lock_deskill;
  // The book filter of the bag.
  int bag_gongfamode = 0;
  // The item shown in the bag's detail panel.
  std::shared_ptr<item> now_select_bag_item;
  // The log text built while an item is used.
  std::string use_item_event_info;
  // The character whose sheet is open: the target of interactions.
  std::shared_ptr<player> now_select_character;
  // The gift just handed to now_select_character.
  std::shared_ptr<item> now_character_gift;
  // The life skill whose detail panel is open.
  std::shared_ptr<life_skill> now_select_life_skill;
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
  // The alchemy slots: spirit-material ids, -1 for an empty slot.
  std::array<int, 5> now_liandan_material{-1, -1, -1, -1, -1};
  // The ids of the filled alchemy slots.
  std::vector<int> liandan_material;
  // The pending callback of the item picker.
  std::function<void(std::shared_ptr<item>)> close_select_item_plane_ac;
  // The pending callback of the character picker.
  std::function<void(std::shared_ptr<player>)> close_select_npc_plane_ac;
  // The gu-refining lure table.
  std::map<vector2_int, int, vector2_int_less> now_liangu_meatrial;
  // The insect chosen for planting.
  std::shared_ptr<item> now_select_guchong;
  // The player's partners, in the order they joined.
  std::vector<std::shared_ptr<npc>> partners;
  // The id of the prepared or last fight.
  int fight_id = 0;
  // The fights in which the player may flee.
  std::vector<int> can_run_list{ids::fight::can_run.begin(), ids::fight::can_run.end()};
  // The row chosen in the special smithing panel, -1 for none.
  int now_select_special_creat_item = -1;
  // Year steps until the next autosave.
  int random_save_timer = 4;
  // An autosave routine is running.
  bool is_random_save = false;

  // ---- Scene references: set by the scene, never made by code. The groups of panels still to
  // come are named by their group; their members are described where those panels are built.

  // Race and special-start panels.
  engine::ref<engine::button> race_back_button;
  engine::ref<engine::button> man_button;
  engine::ref<engine::button> sprite_button;
  engine::ref<engine::button> doll_button;
  engine::ref<engine::button> special_player_button;
  engine::ref<engine::game_object> select_race_plane;
  engine::ref<engine::game_object> all_special_player_transform;
  engine::object_template special_player_item_perfab;
  engine::ref<engine::game_object> special_player_plane;
  engine::ref<engine::text> special_player_info;
  engine::ref<engine::text> special_player_remove_soul;
  engine::ref<engine::text> now_soul_fragment_num_text;
  engine::ref<engine::button> spe_ad_button;
  engine::ref<engine::button> spe_back_button;
  engine::ref<engine::button> sure_spe_p_button;
  engine::ref<engine::toggle> spe_man_toggle;
  engine::ref<engine::toggle> spe_sprite_toggle;
  engine::ref<engine::toggle> spe_doll_toggle;

  // Trait offer.
  engine::ref<engine::button> select_deskill_ad_button;
  engine::ref<engine::slider> deskill_area_slider;
  engine::ref<engine::scroll_view> deskill_area_rect;
  engine::ref<engine::game_object> select_deskill_plane;
  engine::ref<engine::game_object> select_deskill_pantent;
  engine::ref<engine::button> sure_select_deskill_button;
  engine::ref<engine::button> update_deskill_button;
  engine::object_template deskill_button;
  engine::ref<engine::text> deskill_info_text;
  engine::ref<engine::text> point_text;
  engine::ref<engine::text> remove_point_text;
  engine::ref<engine::text> deskill_name;
  engine::ref<engine::button> clear_deskill_select_button;
  std::vector<std::string> deskill_rank_sprite;
  engine::ref<engine::game_object> lock_deskill_plane;
  engine::ref<engine::text> lock_deskill_text;
  engine::ref<engine::button> sure_lock_button;
  engine::ref<engine::text> now_soul_fragment_text;

  // Attribute points.
  engine::ref<engine::game_object> add_point_plane;

  // Main screen.
  // The game panel: event panels are cloned under it, each as its second-to-last child.
  engine::ref<engine::game_object> game_plane;
  // The template of the event panel.
  engine::object_template event_system_perfab;
  // The four main panels: 0 characters, 1 sect, 2 actions, 3 life skills.
  std::vector<engine::ref<engine::game_object>> main_planes;
  // The template of a plain list row (a button with one label).
  engine::object_template ordinary_black_small_button;

  // Bag.
  engine::ref<engine::game_object> bag_plane;
  engine::ref<engine::game_object> item_transform;
  engine::object_template bag_item_button;
  std::vector<engine::ref<engine::button>> big_type_button;
  std::vector<engine::ref<engine::button>> small_type_button;
  std::vector<std::string> big_type_sprite;
  std::vector<std::string> item_small_type_sprite;
  engine::ref<engine::slider> bag_area_slider;
  engine::ref<engine::scroll_view> bag_area_rect;
  engine::ref<engine::game_object> bag_item_info_plane;
  engine::ref<engine::button> use_item_button;
  engine::ref<engine::game_object> bag_item_info_sprite;
  engine::ref<engine::text> bag_item_info_name_text;
  engine::ref<engine::text> bag_item_info_num_text;
  engine::ref<engine::text> bag_item_info_info_text;
  engine::ref<engine::text> bag_item_info_use_num_text;
  engine::ref<engine::button> max_item_num_button;
  engine::ref<engine::button> min_item_num_button;
  engine::ref<engine::button> add_item_num_button;
  engine::ref<engine::button> remove_item_num_button;
  engine::ref<engine::game_object> guizutujian_plane;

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

  // Map and action panel.
  std::vector<engine::ref<engine::button>> big_map_buttons;
  engine::ref<engine::game_object> big_map_plane;
  engine::ref<engine::game_object> small_map_plane;
  engine::ref<engine::text> now_stay_name;
  engine::ref<engine::game_object> move_place_ask_plane;
  engine::ref<engine::text> move_place_ask_text;
  engine::ref<engine::button> sure_move_button;
  // The action points left in the year.
  engine::ref<engine::text> ac_point_text;
  engine::ref<engine::game_object> default_ac_transform;
  engine::ref<engine::game_object> place_ac_transform;
  engine::ref<engine::button> ac_display_button;
  engine::ref<engine::game_object> ac_plane;

  // Characters.
  engine::ref<engine::game_object> character_plane;
  engine::ref<engine::button> character_button;
  engine::ref<engine::game_object> base_character_info_plane;
  std::vector<engine::ref<engine::button>> base_character_info_buttons;
  engine::ref<engine::game_object> character_info_plane1;
  std::vector<engine::ref<engine::button>> fight_relaxe_buttons;
  engine::ref<engine::button> character_all_close_button;
  std::vector<engine::ref<engine::text>> base_character_info_text;
  engine::ref<engine::game_object> buff_transform;
  engine::object_template buff_state_perfab;
  engine::ref<engine::button> character_more_info_button;
  engine::ref<engine::game_object> character_skill_plane;
  engine::ref<engine::game_object> character_skill_transform;
  engine::ref<engine::game_object> character_deskill_skill_transform;
  engine::ref<engine::game_object> character_transform;
  engine::ref<engine::button> character_button_all;
  engine::ref<engine::button> character_button_near_npc;
  engine::ref<engine::button> character_button_player;
  engine::object_template character_ui_button;
  engine::ref<engine::slider> character_area_slider;
  engine::ref<engine::scroll_view> character_area_rect;
  engine::ref<engine::game_object> character_jiaohu_plane;
  engine::object_template character_jiaohu_button;
  engine::ref<engine::game_object> character_jiaohu_transform;

  // Sect.
  engine::ref<engine::button> team_button;
  engine::ref<engine::game_object> team_plane;
  engine::ref<engine::game_object> add_team_plane;
  engine::ref<engine::button> add_team_button;
  engine::ref<engine::text> add_team_tips;
  engine::ref<engine::game_object> team_main_plane;
  engine::ref<engine::game_object> team_base_ac_transform;
  engine::ref<engine::game_object> team_ac_transform;
  engine::ref<engine::text> team_info;

  // Tamed ghosts.
  engine::ref<engine::game_object> yuguiplane;
  engine::object_template yugui_perfab;
  engine::ref<engine::game_object> yugui_transform;
  engine::ref<engine::game_object> change_name_plane;
  engine::ref<engine::input_field> change_name_input;
  engine::ref<engine::button> sure_change_name;

  // Life skills.
  engine::ref<engine::game_object> life_plane;
  engine::ref<engine::game_object> life_skill_transform;
  engine::ref<engine::button> life_button;
  engine::ref<engine::game_object> life_skill_plane;
  engine::ref<engine::text> life_skill_plane_text;
  engine::ref<engine::button> life_skill_plane_button;

  // Time overlay: the panel and the text that each time step types.
  engine::ref<engine::game_object> season_run_plane;
  engine::ref<engine::text> season_run_text;

  // Alchemy.
  engine::ref<engine::game_object> danshucanjuan_plane;
  engine::ref<engine::game_object> liandan_plane;
  std::vector<engine::ref<engine::button>> liandan_material_buttons;
  engine::ref<engine::button> close_liandan_button;
  engine::ref<engine::button> sure_liandan_button;
  std::vector<engine::ref<engine::text>> liandan_result_texts;

  // Item picker.
  engine::ref<engine::game_object> ordinary_select_item_plane;
  engine::ref<engine::game_object> ordinary_select_items_transform;

  // Gu insects.
  engine::ref<engine::game_object> liangu_plane;
  engine::ref<engine::game_object> liangu_mea_transform;
  engine::ref<engine::button> select_guyin_button;
  engine::ref<engine::button> clear_guyin_button;
  engine::ref<engine::button> liangu_button;
  engine::ref<engine::button> close_liangu_button;
  engine::ref<engine::game_object> xiagu_plane;
  engine::ref<engine::button> xiagu_button;
  engine::ref<engine::game_object> xiagu_link_transform;

  // Battle: the panel that carries the fight_script, and the ground drawn behind it.
  engine::ref<engine::game_object> fight_plane;
  engine::ref<engine::game_object> fight_background_plane;

  // Crafting and smithing.
  engine::ref<engine::game_object> creat_item_plane;
  engine::ref<engine::game_object> all_creat_item_plane;
  engine::ref<engine::button> ordinary_creat_item_button;
  engine::ref<engine::button> special_creat_item_button;
  engine::ref<engine::game_object> special_creat_item_plane;
  engine::ref<engine::game_object> special_creat_item_transform;
  engine::ref<engine::text> special_creat_item_text;
  engine::ref<engine::button> sure_special_creat_item_button;

  // Selling and divine items.
  engine::ref<engine::game_object> solt_item_plane;
  engine::ref<engine::game_object> god_item_add_plane;

  // ---- Creation, first frame and every frame (game_base_ui.cpp).

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

  // Binds every control of the game screen once, at the first frame.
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

  // ---- Enemy set-up (enemy_setup.cpp).

  // Builds the enemy party of the open event's fight.
  void creat_enemy(int event_id);
  // Makes a made-up character, appends it to the pending enemy party and returns it.
  std::shared_ptr<player> creat_a_enemy(const std::string& name, bool is_random_skill, int strength, int body_art,
                                        race r, gender_type gt, element e, team_type team);
  // Fills the loot of the prepared fight with spirit materials by the first enemy's strength.
  void process_fight_reward_list();
  // Settles a won fight as a kill (event 59 open) or a spare, and hands over the loot.
  void getlife_or_kill();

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

  // Writes the running life into slot 1, with the event of the topmost open event panel.
  void save_data();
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

  // ---- Handlers of panels still to come (pending_handlers.cpp).

  // The race buttons.
  void man_button_click();
  void sprite_button_click();
  void doll_button_click();
  // The special-start panel and its controls.
  void special_player_button_click();
  void spe_back_button_click();
  void sure_spe_p_button_click();
  void spe_man_toggle_value_change(bool on);
  void spe_sprite_toggle_value_change(bool on);
  void spe_doll_toggle_value_change(bool on);
  // The trait offer's controls.
  void sure_select_deskill_button_click();
  void update_deskill_button_click();
  void clear_deskill_select_button_click();
  // Rolls the trait offer for the race of p and builds its rows.
  void creat_deskill();
  // A row of the offer: shows trait id and picks or unpicks it.
  void deskill_row_click(int id);
  // Confirms a re-roll that locks the c picks that are not identity traits.
  void sure_lock_click(int c);
  // A row of the special-start panel.
  void special_player_row_click(int index);
  // The soul fragments special start id costs.
  int get_spe_deskill_price(int id) const;
  // Starts the life once the attribute points are confirmed.
  void game_start();
  // The names that start a life with a gift.
  void special_name_check();
  // The trait combinations of the player, the first that matches.
  void process_combo();
  // Pays an activity of the action panel: special_id 0 opens event_id, 1 the forging panel, 2
  // the divine-item panel.
  void ac_button(int point, int event_id, int special_id);
  // The advert panel, where soul fragments are earned.
  void open_ad_plane();
  // Special smithing.
  void open_special_creat_item_plane();
  void sure_special_creat_item_button_click();
  // Lists the places of the region now in sp->now_select_zhouname_move_to.
  void big_button_click(const std::vector<int>& places);
  // Shows or hides the action panel, rebuilt for the current place when it opens.
  void display_ac_plane();
  // Binds the bag panel's controls.
  void bag_ui_start();
  // Takes a character's equipment off, undoing what it gave while worn.
  void remove_zhuangbei(player& target) override;
  // Opens the item picker for an alchemy slot.
  void select_liandan_material(int slot, engine::ref<engine::text> label);
  void sure_liandan_button_click();
  void close_liandan_button_click();
  // The character panel and its controls.
  void character_button_click();
  void character_button_all_click();
  void character_button_near_npc_click();
  void character_button_player_click();
  void display_character_skill();
  void display_character_fightinfo();
  void display_character_jiaohu();
  void display_character_nearbehaviourinfo();
  void display_character_bag();
  void display_now_task();
  void character_more_info_button_click();
  void fight_relaxe_button_click(int index);
  void character_all_close_button_click();
  // The sect panel.
  void team_button_click();
  // The life-skill list and the use of the selected life skill.
  void life_button_click();
  void use_life_skill();
  // The gu-refining panel.
  void select_guyin_button_click();
  void clear_guyin_button_click();
  void liangu_button_click();
  void close_liangu_button_click();
  // Pays for planting a gu and opens the insect picker.
  void xiagu_button_click();

private:
  // The death routine that dead_ie starts on the controller.
  engine::routine dead_routine();
  // save_data, with a failure written to the log and answered false instead of thrown.
  bool try_save_data();
  // The time overlay routine of the last time step: the only routine a time step stops.
  engine::routine_handle season_run_routine;
  // How much of the message log already has its spaces turned into no-break spaces.
  std::size_t small_tips_turned_ = 0;
};

}  // namespace game
