#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/json/vector2_int.hpp"

namespace game {

struct player;

// An ability that combat uses: a catalogue entry, a learnt skill of a character, or one of the
// life's generated body-art techniques (ids from 1000).
struct skill {
  // Whom a skill (or a battle item) aims at.
  enum class target_types { our = 0, enemy = 1, me = 2, enemy_all = 3, our_all = 4, deskill = 5 };
  // Whether the damage comes from power or from body art.
  enum class pain_types { strong = 0, body_art = 1 };
  // The kind of effect.
  enum class skill_types { pain = 0, recovery = 1, control = 2, defense = 3, none = 4, gain = 5 };

  // How many body-art techniques a life generates: skill and book ids 1000 to 1119.
  static constexpr int extra_body_art_skill_num = 120;
  // The id of the life's first generated technique and of its book.
  static constexpr int first_extra_body_art_id = 1000;
  // Skills whose value0, and skills whose value1, their description shows as a plain number.
  static const std::vector<int> value0_ori_list;
  static const std::vector<int> value1_ori_list;

  int id = 0;
  // Null in a record that no catalogue entry filled.
  std::optional<std::string> name;
  std::optional<std::string> info;
  int exp = 0;
  int level = 1;
  int use_exp = 0;
  std::vector<int> level_up_exp;
  target_types target_type = target_types::our;
  pain_types pain_type = pain_types::strong;
  skill_types skill_type = skill_types::pain;
  int skill_small_type = 0;
  std::vector<float> skill_values;
  // Scratch value of one battle; never saved or read.
  float temp_value1 = 0.0f;

  // Takes over s's values and appends s's level table and numbers to this skill's own lists.
  void copy(const skill& s);
  // Applies the level table for the current level to this skill of its owner p, with the further
  // skill that some skills grant at level 5 (skill_level_table.cpp).
  void level_up(player& p);
  // Gains experience for its owner p: at most one level per call, none at the top level.
  void add_exp(int e, player& p);
  // The description with its "valueN" placeholders filled from skill_values.
  std::string get_skill_info() const;
  // The word of the kind of effect.
  std::string get_skill_type_name() const;

  // The catalogue record of id (a fresh copy), or for ids from 1000 the world's own technique.
  static std::shared_ptr<skill> get_skill_by_id(int id);
  // The number of catalogue skill ids: the last id of the last skill asset, plus one.
  static int get_all_skill_count();
  // Whether l holds a skill with that id.
  static bool Contains(const std::vector<std::shared_ptr<skill>>& l, int id);
  // The first skill of p with that id, or null.
  static std::shared_ptr<skill> get_player_skill_by_id(const player& p, int id);
  // The level of the first skill of l with that id; 0 when l has none.
  static int get_skill_level(const std::vector<std::shared_ptr<skill>>& l, int id);
  // Learns skill id at that level, or raises a known one to it.
  static void add_skill(player& pl, int id, int level);
  // Learns each skill of the list at level 1, in order.
  static void add_skills(player& l, const std::vector<int>& lid);
  // Learns each (id, level) of the list, in order.
  static void add_skills(player& l, const std::vector<vector2_int>& lid);
  // Forgets the first skill of l with that id; nothing when none has it.
  static void remove_skill(std::vector<std::shared_ptr<skill>>& l, int id);
  // Gives a made-up enemy random skills that suit its realm and element.
  static void set_random_skill(player& target);
  // The weapon word of a body-art kind: 1 拳 ... 7 锤, any other value 剑.
  static std::string get_body_art_skill_main_key(int type);
};
LIFESIM_RECORD(skill, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(info), LIFESIM_FIELD(exp),
               LIFESIM_FIELD(level), LIFESIM_FIELD(use_exp), LIFESIM_FIELD(level_up_exp), LIFESIM_FIELD(target_type),
               LIFESIM_FIELD(pain_type), LIFESIM_FIELD(skill_type), LIFESIM_FIELD(skill_small_type),
               LIFESIM_FIELD(skill_values), LIFESIM_IGNORED(temp_value1))

}  // namespace game
