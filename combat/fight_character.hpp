#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/fight_buff.hpp"
#include "world/element.hpp"
#include "world/gender_type.hpp"
#include "world/ifind_jingjie.hpp"
#include "world/player.hpp"
#include "world/race.hpp"
#include "world/skill.hpp"

namespace game {

// A character as it fights one battle: the slow values of its record (power, body art, elements,
// race, traits, skills, buffs, realms, gear) turned into hit points, attacks, defences, speed and
// resistances. It keeps its record, so what outlasts the battle (injuries, skill experience,
// spent items) is written back there; its skill list is a copy that a battle may cut.
class fight_character : public Ifind_jingjie, public std::enable_shared_from_this<fight_character> {
 public:
  // The side of a placeholder that stands for a whole side as a skill's target.
  static constexpr int all_targets_team = 10;

  int id = 0;
  std::string _name;
  gender_type gender = gender_type::male;
  float max_hp = 0.0f;
  float hp = 0.0f;
  race this_race = race::man;
  element this_element = element::physical;
  int speed = 0;
  int strong_value = 0;
  int body_art_value = 0;
  float strong_attack = 0.0f;
  float body_art_attack = 0.0f;
  float strong_defense = 0.0f;
  float body_art_defense = 0.0f;
  bool is_partent = true;
  int now_god_item = -1;
  // 0 the player's side, 1 the enemies, 2 allied with 0, 10 a whole-side placeholder.
  int team = 0;
  int zhuangbei = -1;
  std::shared_ptr<player> this_player;
  std::vector<std::shared_ptr<skill>> skills;
  int glod = 0;
  int wood = 0;
  int water = 0;
  int fire = 0;
  int ground = 0;
  float gold_defense = 0.0f;
  float wood_defense = 0.0f;
  float water_defense = 0.0f;
  float fire_defense = 0.0f;
  float ground_defense = 0.0f;
  bool is_wanguizongxiaogui = false;
  std::vector<std::shared_ptr<fight_buff>> fb_list;
  bool is_wudi = false;
  int miss_num = 0;
  bool chaofeng = false;
  int extra_jianyi = 0;

  // Builds the combatant of p for side _team; is_p is kept for the record.
  fight_character(std::shared_ptr<player> p, int _team, bool is_p = true);

  // The name coloured by side: red for the enemies, green for the player's side.
  std::string name() const;
  void name(std::string value) { _name = std::move(value); }

  // The record's realms themselves: a battle's changes to them reach the record at once.
  std::vector<std::shared_ptr<jingjie>>& jingjies() const;
  std::shared_ptr<jingjie> find_jingjie(team_type type) const override;
  // The first realm of the highest rank; null when the record holds none.
  std::shared_ptr<jingjie> find_max_rank_jingjie() const override;
  // The rank of the best realm, 0 for a record without realms.
  int max_rank() const;

  // Whether f fights on the other side; a placeholder is everyone's enemy.
  bool is_enemy(const fight_character& f) const;
  // The fighters of the running battle on the other side, in turn order.
  std::vector<std::shared_ptr<fight_character>> get_enemy_targets() const;
  // Lowers one defence by value, below 0 if need be; skill 85 keeps it whole.
  void remove_defense(float value, bool is_strength);
  // Calls the helper of the equipped divine item into the battle, on this side.
  void god_item_start();
  // Whether this combatant's own skill list holds that id.
  bool has_skill(int skill_id) const;

  // A fighter without a skill it can use gets the default attack: the spiritual strike when its
  // strong attack is the higher, else the body-art strike.
  void keep_an_active_skill();
  // The automatic choice of a skill and its target (auto_attack.cpp).
  void auto_attack(std::shared_ptr<fight_character>& target, std::shared_ptr<skill>& use_skill);
  // The placeholder that stands for a whole side as a skill's target: "敌方全体" or "己方全体".
  static std::shared_ptr<fight_character> whole_side(const std::string& words);

  // Statuses, healing and what a hit finally does: see fight_character_intake.cpp.
  void add_buff(fight_buff_type b, const std::shared_ptr<fight_character>& o, float value1, float value2);
  std::shared_ptr<fight_buff> find_buff(fight_buff_type b) const;
  // Heals and returns the amount healed before the cap, to one decimal.
  float recovery(float num);
  // Takes a hit and returns the damage dealt. A hit passed on (reflected or transferred) is never
  // passed on again.
  float remove_hp(float num, element e, fight_character& attacker, bool is_passed_on = false);
  // The sword-intent extra hit on target.
  void jianyi_effect(fight_character& target);

 private:
  void apply_race_formulas();
  void apply_element_bonus();
  void write_line(const std::string& words) const;
};

}  // namespace game
