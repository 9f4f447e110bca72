#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/fight_character.hpp"
#include "combat/pain_info.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "life/battle_runner.hpp"
#include "world/element.hpp"
#include "world/item.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"

namespace game {

// The battle panel: one per game screen, reached by all combat code through `instace`. It turns
// the player, the partners and the prepared enemy party into combatants, keeps the battle log and
// the info panels, and carries every hit through the two damage steps.
class fight_script : public engine::component, public battle_runner {
 public:
  // The battle panel of the live game screen; set when the game screen is built.
  static engine::ref<fight_script> instace;

  engine::ref<engine::text> fight_info_text;
  bool can_run = true;
  int fight_id = 0;
  std::vector<std::shared_ptr<fight_character>> fight_characters;
  int now_select_index = 0;
  engine::ref<engine::text> enemy_qianzhui_text;
  engine::ref<engine::toggle> skip_fight_pain_toggle;
  engine::ref<engine::toggle> auto_fight_toggle;
  engine::ref<engine::toggle> ask_auto_fight_toggle;
  engine::ref<engine::toggle> ghost_destory_toggle;
  // The lines of the step under way, flushed to the log together when it ends.
  std::vector<std::string> display_string;
  engine::ref<engine::text> title_text;
  engine::object_template skill_button_perfab;
  engine::ref<engine::game_object> skill_parent;
  // The ammunition stack loaded for firearm shots.
  std::shared_ptr<item> now_bullet;
  std::array<engine::ref<engine::text>, 6> enemy_texts;
  engine::ref<engine::slider> enemy_info_hp_slider;
  engine::ref<engine::game_object> enemy_hp_slider_effect;
  std::array<engine::ref<engine::text>, 6> player_texts;
  engine::ref<engine::slider> player_info_hp_slider;
  engine::ref<engine::game_object> player_hp_slider_effect;
  engine::ref<engine::scrollbar> fight_info_scrollbar;
  engine::ref<engine::game_object> action_line_partent;
  engine::object_template action_line_perfab;
  std::string action_line_player_background;
  std::string action_line_player_first_background;
  std::string action_line_enemy_background;
  std::string action_line_enemy_first_background;
  engine::ref<engine::game_object> auto_ask_plane;
  engine::ref<engine::button> sure_auto_fight_button;
  engine::ref<engine::button> cancel_auto_fight_button;

  // Whether a battle is being fought: the battle panel exists and is shown. Combatants built
  // outside a battle (the character sheet, the enemy insight) see no fighters and no world boss.
  static bool is_fighting();

  void start() override;
  void on_destroy() override;

  // ---- Set-up (fight_script.cpp).

  // Starts a battle of the player and the partners who fight against the prepared enemy party;
  // the party itself is shortened by the decoy treasure.
  void start_fight(const std::shared_ptr<player>& p, const std::vector<std::shared_ptr<npc>>& pr,
                   std::vector<std::shared_ptr<player>>& enemys, bool cr, int fight_id) override;
  // The fighter whose turn it is.
  fight_character& acting_fighter() const;
  // Empties the command area.
  void destory_skill();

  // ---- The turn loop (turn_loop.cpp).

  // The turn of the fighter at now_select_index: skipped, fought by itself, or the player's menu.
  void fight_runing();
  // The automatic turn of a fighter: it chooses, pauses, then acts.
  engine::routine enemy_ai_ie();
  // One action: skill experience, the skill's effect, the log, a pause, then the next turn.
  engine::routine skill_use(std::shared_ptr<fight_character> f, std::shared_ptr<skill> s_id);
  // Passes the turn: the actor's turn end, the next index (a new round at the wrap), the check.
  void next_character();
  // What the actor's own turn end does: passives, fires, statuses, the wood heal.
  void activaty_end();
  // Removes the dead and ends the battle when a side is gone; true when it is over.
  bool check_win_dead();
  // How long the battle pauses after an action: short when the pauses are skipped.
  double pause_seconds() const;

  // ---- Skills (skill_resolver.cpp, special_skills.cpp).

  // What a special skill's rule works with (special_skills.cpp).
  struct special_action;
  // Resolves one use of sk by the actor on f: the action's lines, its hits and the shared tail.
  void check_skill(const std::shared_ptr<fight_character>& f, const std::shared_ptr<skill>& sk);

  // ---- The command area (command_menus.cpp).

  // The command menu of the acting fighter: fight items, its active skills, flight.
  void display_skill();
  // The target menu of one skill.
  void display_targe(const std::shared_ptr<skill>& s);
  // The fight items of the player's bag.
  void display_fight_item();
  // The fighters a fight item can be used on.
  void display_fight_item_targe(int id);
  // The ammunition stacks of the player's bag, for the firearm.
  void display_bullet();
  // The flight row: it succeeds, or the turn passes.
  void run_away();
  // Uses one fight item on t, then passes the turn after the pause.
  engine::routine use_fight_item(std::shared_ptr<fight_character> t, int id);

  // ---- Log and displays (battle_displays.cpp).

  // Scrolls the log to its end, twice, at the end of two frames.
  engine::routine scroll_view_last();
  void character_info_display();
  void display_enemy_info(const fight_character* c);
  void display_player_info(const fight_character* c);
  engine::routine hide_enemy_hp_slider_effect();
  engine::routine hide_player_hp_slider_effect();
  void set_action_line_background();
  // The log's text as it stands.
  std::string& log_text() const;

  // ---- Damage (damage_pipeline.cpp).

  // The skill step of a hit: everything that hangs on the skill, the attacker's gear and realm;
  // then the core step. Returns the damage dealt, to one decimal.
  float process_skill_pain(fight_character& target, skill& sk, float num, element e, int& element_kezhi,
                           fight_character& origon_attacker, pain_info* info);
  // The core step: defence, element counter, weather, the attacker's own modifiers, the target's
  // intake. A hit passed on by reflection or transfer carries is_passed_on and is not passed on again.
  float process_pain(fight_character& target, float num, element e, int& element_kezhi,
                     fight_character& origon_attacker, pain_info* info, bool is_passed_on = false);
  // The damage times the acting fighter's equipment factor for the skill's body-art kind.
  float zhuangbei_in_pain_num_add(fight_character& t, const skill& s, float pain_num, element e);
  // What a fighter's equipment does once when the battle starts.
  void zhuangbei_start_on_fight(fight_character& f);
  // One firearm shot of the acting fighter at t; returns its log line.
  std::string process_bullet(fight_character& t, int& element_kezhi);
  // The next shot is a strong one.
  void load_strong_bullet() { is_more_bullet_attack = true; }

  // The fights whose defeat does not end the life.
  static const std::vector<int> lose_id_pool;

 private:
  int round_num = 1;
  bool is_more_bullet_attack = false;

  void add_fighter(const std::shared_ptr<player>& p, int team, bool is_p);
  void add_shanhai_followers(const player& p);
  void add_divine_helpers_and_ghosts();
  void apply_start_specials();
  void apply_fight_id_specials();
  void build_action_line();
  void start_first_turn();
  // Adds one row to the command area; its press runs action.
  void add_row(const std::string& caption, std::function<void()> action);
  // Hides the battle and its ground and serves the queue with that event at its head.
  void leave_battle(int next_event_id);
  // The single row that ends the battle.
  void show_end_row(const std::string& caption, std::function<void()> action);
  // The target rows of one skill and the acting fighter.
  std::vector<std::shared_ptr<fight_character>> candidate_targets(const skill& s);
  // Starts the action on a chosen target and spends the shot of a firearm.
  void choose_target(const std::shared_ptr<fight_character>& target, const std::shared_ptr<skill>& s);
  // The rules of the special skills; false for a skill that follows the ordinary rule.
  bool check_special_skill(const std::shared_ptr<fight_character>& f, skill& sk, pain_info& options, int& kezhi,
                           float& last_damage);
  // The ordinary rule: one hit of the skill's first value times the actor's attack.
  void check_ordinary_skill(const std::shared_ptr<fight_character>& f, skill& sk, pain_info& options, int& kezhi,
                            float& last_damage);
  // The generated body-art techniques, by their kind.
  void check_body_art_technique(const std::shared_ptr<fight_character>& f, skill& sk, pain_info& options,
                                int& kezhi, float& last_damage);
  // What every skill does after its own rule.
  void skill_tail(const std::shared_ptr<fight_character>& f, skill& sk, int kezhi, float last_damage);
  // A target with trait 55 may learn the pain skill that hits it.
  void learn_by_being_hit(fight_character& f, const skill& sk);
};

}  // namespace game
