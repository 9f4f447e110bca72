#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "world/buff.hpp"
#include "world/element.hpp"
#include "world/gender_type.hpp"
#include "world/god_item_value_class.hpp"
#include "world/ifind_jingjie.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/json/record_layout.hpp"
#include "world/life_skill.hpp"
#include "world/race.hpp"
#include "world/skill.hpp"
#include "world/team.hpp"

namespace game {

// One character of a life: the main player (id 0), a partner, a world character (through `npc`)
// or a kept ghost. The rule operations below are how the rest of the game changes its values:
// they apply the caps of the best realm, the trait and combination exceptions and the notices.
struct player : Ifind_jingjie, std::enable_shared_from_this<player> {
  // The most money a purse holds after a gain.
  static constexpr int max_money = 1'000'000;

  int id = 0;
  gender_type gender = gender_type::male;
  race this_race = race::man;
  std::vector<int> this_deskills;
  std::vector<std::shared_ptr<jingjie>> jingjie_list;
  std::vector<std::shared_ptr<item>> bag;
  int now_god_item = -1;
  std::vector<god_item_value_class> god_item_value_list;
  int life = 0;
  int age = 16;
  int money = 0;
  int justice = 0;
  int gold = 0;
  int wood = 0;
  int water = 0;
  int fire = 0;
  int ground = 0;
  float gold_defense = 0.0f;
  float wood_defense = 0.0f;
  float water_defense = 0.0f;
  float fire_defense = 0.0f;
  float ground_defense = 0.0f;
  int strength = 0;
  int reward_money = 0;
  int body_art = 0;
  int intelligence = 0;
  // Null until the life names the character.
  std::optional<std::string> name;
  int zhuangbei = -1;
  int fuyun = 0;
  game::team team{team_type::none};
  std::vector<int> combo;
  std::vector<std::shared_ptr<game::skill>> skill;
  std::vector<std::shared_ptr<buff>> buff_list;
  std::vector<int> can_study_body_art_skill;
  std::vector<std::shared_ptr<game::life_skill>> life_skill;
  bool bishuidan = false;
  int eat_danyao_num = 0;

  // A new character with skills 1 and 2 and the common realm at rank 1.
  static std::shared_ptr<player> creat_player();

  // The name in the colour of character names; writing it sets the plain name.
  std::string _name() const;
  void _name(std::string value);

  // Whether this character is one of the world's characters or partners rather than a plain record.
  bool is_npc() const;
  bool has_deskill(int trait) const;
  bool has_combo(int combination) const;

  // Realms.
  void change_jingjie(team_type team_kind, int rank);
  void remove_jingjie(team_type team_kind, int rank);
  std::shared_ptr<jingjie> find_jingjie(team_type type) const override;
  std::shared_ptr<jingjie> find_max_rank_jingjie() const override;
  // The power and body-art cap of the character's highest realm (100 while none is above rank 1).
  int realm_cap() const;

  // Elements and power.
  void element_add(int value, element e);
  void get_strength();
  void set_element_value(element e, int value);
  void random_other_element_value(element e, int value);
  void strength_change_bili(float bili);
  element get_main_element() const;

  // Buffs (buff_rules.cpp).
  // Adds catalogue buff i with its two parameters: gu curses, injuries that worsen or kill,
  // refreshing or extending a buff already there, and trait 36 that shrugs off a harm.
  void add_buff(int i, int value1, int value2);
  // The season's tick of every buff: counting down, the effects, and the expiry at exactly 0.
  void process_buff_list();
  bool contains_buff(int id) const;
  // The first buff with that id, or null.
  std::shared_ptr<buff> find_buff(int id) const;
  // Removes the first buff with that id; nothing when there is none.
  void remove_buff(int id);

  // Sects (sect_membership.cpp).
  // Makes the character a member of sect i (`none` leaves the sect); for the main player it also
  // sets up what the new sect offers in the world state.
  void change_team(team_type i);

  // Other values.
  void change_body_art(int value);
  void change_money(int value);
  bool buy_item(int m);
  void change_justice(int value);
  void change_reward_money(int value);
  void change_intelligence(int value);
  void change_can_study_skill_pool(int value);
  std::string return_body_art_skill_type() const;
  std::string get_race_string() const;
  std::string get_power_name() const;

private:
  // A poison or wind gain on its pair of elements (wood with gold, or wood with water): it fills
  // the smaller one first, then splits the rest between both.
  void add_to_pair(int& pair_wood, int& pair_other, int value);
};
LIFESIM_RECORD(player, LIFESIM_FIELD(id), LIFESIM_FIELD(gender), LIFESIM_FIELD(this_race), LIFESIM_FIELD(this_deskills),
               LIFESIM_FIELD(jingjie_list), LIFESIM_FIELD(bag), LIFESIM_FIELD(now_god_item),
               LIFESIM_FIELD(god_item_value_list), LIFESIM_FIELD(life), LIFESIM_FIELD(age), LIFESIM_FIELD(money),
               LIFESIM_FIELD(justice), LIFESIM_FIELD(gold), LIFESIM_FIELD(wood), LIFESIM_FIELD(water),
               LIFESIM_FIELD(fire), LIFESIM_FIELD(ground), LIFESIM_FIELD(gold_defense), LIFESIM_FIELD(wood_defense),
               LIFESIM_FIELD(water_defense), LIFESIM_FIELD(fire_defense), LIFESIM_FIELD(ground_defense),
               LIFESIM_FIELD(strength), LIFESIM_FIELD(reward_money), LIFESIM_FIELD(body_art),
               LIFESIM_FIELD(intelligence), LIFESIM_FIELD(name), LIFESIM_FIELD(zhuangbei), LIFESIM_FIELD(fuyun),
               LIFESIM_FIELD(team), LIFESIM_FIELD(combo), LIFESIM_FIELD(skill), LIFESIM_FIELD(buff_list),
               LIFESIM_FIELD(can_study_body_art_skill), LIFESIM_FIELD(life_skill), LIFESIM_FIELD(bishuidan),
               LIFESIM_FIELD(eat_danyao_num))

}  // namespace game
