#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/element.hpp"
#include "world/gender_type.hpp"
#include "world/ids/fight.hpp"
#include "world/json/key_value.hpp"
#include "world/json/record_layout.hpp"
#include "world/race.hpp"
#include "world/team_type.hpp"

namespace game {

// A number of a party row: `low` as it stands, or, with `high`, drawn from low up to below high.
struct drawn_value {
  int low = 0;
  std::optional<int> high;

  // The number: a draw when the row asks for one, else low without a draw.
  int draw() const;
};
LIFESIM_RECORD(drawn_value, LIFESIM_FIELD(low), LIFESIM_FIELD(high))

// A skill a party member fights with, at its level.
struct party_skill {
  int id = 0;
  drawn_value level{1};
};
LIFESIM_RECORD(party_skill, LIFESIM_FIELD(id), LIFESIM_FIELD(level))

// One kind of enemy in a party, made `count` times (and once more for every partner of the
// player when `per_partner`). The draws of one member come in a fixed order that saved games
// replay: gender, race, body art, strength; or strength, body art, gender, race when
// `strength_drawn_first`. Then its age, the levels of its skills.
struct party_member {
  std::string name;
  int count = 1;
  bool per_partner = false;
  // The names are numbered from this, one number up for each made.
  std::optional<int> numbered_from;
  bool random_skill = false;
  drawn_value strength;
  // The strength is the player's less the drawn strength, never below 0.
  bool strength_below_player = false;
  drawn_value body_art;
  bool strength_drawn_first = false;
  // Null: drawn among man, sprite and doll.
  std::optional<race> this_race{race::man};
  // Null: drawn.
  std::optional<gender_type> gender;
  // physical: one element drawn when the member is made.
  element this_element = element::physical;
  team_type team = team_type::none;
  std::optional<drawn_value> age;
  // Skills in place of the two every character is made with.
  std::vector<party_skill> skills;
  // Skills added to those it has.
  std::vector<party_skill> added_skills;
  // Equipment, an item of kind zhuangbei.
  std::optional<int> zhuangbei;
  // Resistances set, by element (gold to ground).
  std::vector<key_value<element, float>> resistances;
  // Its element holds the whole of its power; with `other_elements_empty` no other holds any.
  bool element_holds_whole_power = false;
  bool other_elements_empty = false;
  // Realms reached, in this order, after all of the above.
  std::vector<key_value<team_type, int>> jingjie;
};
LIFESIM_RECORD(party_member, LIFESIM_FIELD(name), LIFESIM_FIELD(count), LIFESIM_FIELD(per_partner),
               LIFESIM_FIELD(numbered_from), LIFESIM_FIELD(random_skill), LIFESIM_FIELD(strength),
               LIFESIM_FIELD(strength_below_player), LIFESIM_FIELD(body_art), LIFESIM_FIELD(strength_drawn_first),
               LIFESIM_FIELD(this_race), LIFESIM_FIELD(gender), LIFESIM_FIELD(this_element), LIFESIM_FIELD(team),
               LIFESIM_FIELD(age), LIFESIM_FIELD(skills), LIFESIM_FIELD(added_skills), LIFESIM_FIELD(zhuangbei),
               LIFESIM_FIELD(resistances), LIFESIM_FIELD(element_holds_whole_power),
               LIFESIM_FIELD(other_elements_empty), LIFESIM_FIELD(jingjie))

// The enemies that a fight prepares. A row belongs to its fights, or, with `special`, to the
// special case of the set-up named so, which picks one of its rows by `variant`.
struct enemy_party {
  std::vector<int> fights;
  std::string special;
  int variant = 0;
  // The words before the enemy's name ("调查妖气来源的").
  std::string qianzhui;
  // A partner who joins the player when the party is prepared, unless already with the player.
  std::optional<int> partner_joins;
  // A character of the world, made when it is not there yet, who is the whole party.
  std::optional<int> world_character;
  std::vector<party_member> members;

  // The row of a fight, or nothing when the fight has none.
  static std::optional<enemy_party> get_party_of_fight(int fight);
  // The row of a special case by its variant, or nothing.
  static std::optional<enemy_party> get_special_party(std::string_view special, int variant);
};
LIFESIM_RECORD(enemy_party, LIFESIM_FIELD(fights), LIFESIM_FIELD(special), LIFESIM_FIELD(variant),
               LIFESIM_FIELD(qianzhui), LIFESIM_FIELD(partner_joins), LIFESIM_FIELD(world_character),
               LIFESIM_FIELD(members))

// The special cases of the enemy set-up that a row may name, and the rows of their own that some
// pick by variant: the content check expects a row for every one.
namespace party_special {
// The character selected on the main screen, sparred with or attacked.
inline constexpr std::string_view selected_character = "qiecuo";
// A wanted man of the bureau, of the grade of the open event (the variant is its id).
inline constexpr std::string_view wanted_man = "tongji";
// A monster of the place explored, as strong as the player by the place.
inline constexpr std::string_view place_monster = "difang";
// The hunters a bounty brings: 0 斩妖卫, 1 除魔卫, 2 八卦卫 (a guardian above them).
inline constexpr std::string_view bounty = "xuanshang";
inline constexpr int bounty_zhanyao = 0;
inline constexpr int bounty_chumo = 1;
inline constexpr int bounty_bagua = 2;
// One of the four guardians, by its element (gold, wood, water, fire).
inline constexpr std::string_view guardian = "sixiang";
// The summoned ghost, by its grade 1 to 5.
inline constexpr std::string_view ghost = "zhaogui";
// 焚谷's offerings, by the event's value 0 to 3.
inline constexpr std::string_view offering = "jipin";

inline constexpr std::string_view all[] = {selected_character, wanted_man, place_monster, bounty,
                                            guardian,           ghost,      offering};

struct asked_row {
  std::string_view special;
  int variant;
};
inline constexpr asked_row asked[] = {
    {bounty, bounty_zhanyao}, {bounty, bounty_chumo}, {bounty, bounty_bagua}, {guardian, 0}, {guardian, 1},
    {guardian, 2},            {guardian, 3},          {ghost, 1},           {ghost, 2},    {ghost, 3},
    {ghost, 4},               {ghost, 5},             {offering, 0},        {offering, 1}, {offering, 2},
    {offering, 3},            {wanted_man, ids::fight::tongji_jiaque}, {wanted_man, ids::fight::tongji_yingsun},
    {wanted_man, ids::fight::tongji_egui}, {wanted_man, ids::fight::tongji_zuiye},
    {wanted_man, ids::fight::tongji_tianzai}};
}  // namespace party_special

}  // namespace game
