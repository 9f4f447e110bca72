#include <algorithm>
#include <cstddef>
#include <vector>

#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/skill.hpp"
#include "world/player.hpp"
#include "world/skill.hpp"

// The level table: by skill id and the level just reached, the values a skill's numbers take.
// A cell sets them outright; a level without a cell changes nothing.
namespace game {

namespace {

// One number set by a cell: the entry of skill_values and its value at that level.
struct value_cell {
  std::size_t index;
  float value;
};

// One row of the table: the skills it holds for, and the cells of levels 2 to 5.
struct level_row {
  std::vector<int> ids;
  std::vector<std::vector<value_cell>> levels;  // levels 2, 3, 4, 5
};

// Every id that has no row of its own, generated techniques included, uses this one.
const level_row default_row = {{}, {{{0, 0.95f}}, {{0, 1.0f}}, {{0, 1.05f}}, {{0, 1.15f}}}};

const std::vector<level_row>& level_rows() {
  static const std::vector<level_row> rows = {
      {{3}, {{{0, 0.35f}}, {{0, 0.4f}}, {{0, 0.45f}}, {{0, 0.5f}}}},
      {{5}, {{{0, 0.8f}}, {{0, 0.85f}}, {{0, 0.9f}}, {{0, 0.95f}, {1, 0.15f}}}},
      {{6}, {{{0, 0.3f}}, {{0, 0.35f}}, {{0, 0.4f}}, {{0, 0.45f}}}},
      {{13}, {{{0, 2.0f}}, {{0, 2.5f}}}},
      {{15}, {{{0, 1.15f}}, {{0, 1.2f}}, {{0, 1.25f}}, {{0, 1.3f}}}},
      {{19}, {{{0, 2.0f}, {1, 0.35f}}, {{0, 2.1f}, {1, 0.3f}}}},
      {{24, 27}, {{{0, 0.11f}}, {{0, 0.12f}}, {{0, 0.13f}}, {{0, 0.15f}}}},
      {{28}, {{{0, 0.075f}}, {{0, 0.08f}}, {{0, 0.085f}}, {{0, 0.09f}}}},
      {{32}, {{{0, 75.0f}}, {{0, 100.0f}}, {{0, 125.0f}}, {{0, 150.0f}}}},
      {{33}, {{{0, 3.5f}}, {{0, 4.0f}}, {{0, 4.5f}}, {{0, 5.0f}}}},
      {{34}, {{{0, 0.4f}}, {{0, 0.45f}}, {{0, 0.5f}}, {{1, 5.0f}}}},
      {{35}, {{{0, 1.05f}}, {{0, 1.1f}}, {{0, 1.15f}}, {{0, 1.25f}}}},
      {{37}, {{{0, 1.1f}, {1, 0.06f}}, {{0, 1.2f}, {1, 0.07f}}, {{0, 1.3f}, {1, 0.08f}}, {{0, 1.5f}, {1, 0.09f}}}},
      {{38}, {{{0, 1.05f}}, {{0, 1.1f}}, {{0, 1.15f}}, {{0, 1.2f}}}},
      {{39}, {{{0, 1.1f}}, {{0, 1.2f}}}},
      {{42}, {{{0, 1.4f}}, {{0, 1.45f}}, {{0, 1.5f}, {1, 0.25f}}, {{0, 1.6f}, {1, 0.2f}}}},
      {{47, 55, 56}, {{{0, 2.0f}}, {{0, 3.0f}}}},
      {{48}, {{{0, 1.25f}}, {{0, 1.3f}}, {{0, 1.35f}}, {{0, 1.5f}}}},
      {{49}, {{{0, 1.55f}}, {{0, 1.65f}}, {{0, 1.7f}}, {{0, 1.75f}}}},
      {{51}, {{{0, 180.0f}, {1, 0.4f}}, {{0, 195.0f}, {1, 0.6f}}, {{0, 210.0f}, {1, 0.8f}}, {{0, 225.0f}, {1, 1.0f}}}},
      {{52}, {{{0, 255.0f}}, {{0, 270.0f}}, {{0, 285.0f}}, {{0, 300.0f}}}},
      {{53}, {{{0, 5.5f}, {1, 0.2f}}, {{0, 6.0f}, {1, 0.3f}}, {{0, 6.5f}, {1, 0.4f}}, {{0, 7.0f}, {1, 0.5f}}}},
      {{54}, {{{0, 7.5f}}, {{0, 8.0f}}, {{0, 8.5f}}, {{0, 9.0f}}}},
      {{57}, {{{0, 0.65f}}, {{1, 0.45f}}, {{0, 0.7f}}, {{1, 0.5f}}}},
      {{58}, {{{1, 0.55f}}, {{0, 0.9f}}, {{0, 0.95f}, {1, 0.6f}}, {{0, 1.0f}}}},
      {{59}, {{{0, 0.95f}, {1, 0.75f}}, {{0, 1.0f}, {1, 0.8f}}, {{0, 1.05f}, {1, 0.85f}}, {{0, 1.1f}, {1, 0.9f}}}},
      {{60}, {{{0, 0.08f}}, {{0, 0.12f}}}},
      {{61}, {{{0, 0.65f}}, {{0, 0.7f}}, {{0, 0.75f}}, {{0, 0.8f}}}},
      {{63, 64, 65, 66, 67, 73, 75}, {{{0, 0.95f}}, {{0, 1.0f}}, {{0, 1.05f}}, {{0, 1.1f}}}},
      {{68, 70}, {{{0, 1.3f}, {1, 0.075f}}, {{0, 1.4f}, {1, 0.1f}}, {{0, 1.5f}, {1, 0.125f}}, {{0, 1.6f}, {1, 0.15f}}}},
      {{69, 74}, {{{0, 1.3f}, {1, 0.25f}}, {{0, 1.4f}, {1, 0.3f}}, {{0, 1.5f}, {1, 0.35f}}, {{0, 1.6f}, {1, 0.4f}}}},
      {{71}, {{{0, 1.3f}, {1, 0.175f}}, {{0, 1.4f}, {1, 0.2f}}, {{0, 1.5f}, {1, 0.225f}}, {{0, 1.6f}, {1, 0.25f}}}},
      {{72, 76}, {{{0, 1.3f}, {1, 0.07f}}, {{0, 1.4f}, {1, 0.08f}}, {{0, 1.5f}, {1, 0.09f}}, {{0, 1.6f}, {1, 0.1f}}}},
      {{77}, {{{0, 0.15f}}, {{0, 0.2f}}, {{0, 0.25f}}, {{0, 0.3f}}}},
      {{80}, {{{0, 0.45f}}, {{0, 0.5f}}, {{0, 0.55f}}, {{0, 0.6f}, {1, 4.0f}, {2, 0.1f}}}},
      {{87}, {{{0, 0.4f}, {1, 0.9f}}, {{0, 0.65f}, {1, 1.0f}}}},
  };
  return rows;
}

const level_row& row_of(int id) {
  for (const level_row& row : level_rows()) {
    if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) return row;
  }
  return default_row;
}

// A skill that its owner learns when another reaches level 5, and who may learn it.
struct level_five_grant {
  int from;
  int granted;
  int trait;
};

// The element pairs: each grants its partner to an owner of the partner trait or of trait 25.
const level_five_grant element_pair_grants[] = {{63, 71, 10}, {64, 70, 7}, {65, 69, 8}, {66, 72, 11},
                                                {67, 68, 9},  {73, 74, 42}, {75, 76, 43}};

// Skills 34 and 35 together: whoever brings the second of the pair to level 5 learns skill 87.
constexpr int pair_first = 34;
constexpr int pair_second = 35;
constexpr int pair_granted = 87;

void grant_at_level_five(const skill& reached, player& p) {
  const int other = reached.id == pair_first ? pair_second : reached.id == pair_second ? pair_first : 0;
  if (other != 0) {
    if (skill::get_skill_level(p.skill, other) == 5 && !skill::Contains(p.skill, pair_granted)) {
      skill::add_skill(p, pair_granted, 1);
    }
    return;
  }
  for (const level_five_grant& grant : element_pair_grants) {
    if (grant.from != reached.id || skill::Contains(p.skill, grant.granted)) continue;
    if (p.has_deskill(grant.trait) || p.has_deskill(ids::deskill::tianming_zhiren)) skill::add_skill(p, grant.granted, 1);
  }
}

// A cell names an entry that the skill must carry; one that it lacks is a fault of the content.
void set_value(skill& s, std::size_t index, float value) { s.skill_values.at(index) = value; }

}  // namespace

void skill::level_up(player& p) {
  if (id == ids::skill::zhansha) {
    // Every level is its own value: the count of battle wins it has seen through.
    set_value(*this, 0, static_cast<float>(level));
    return;
  }
  if (id == ids::skill::tianfa) {
    set_value(*this, 1, static_cast<float>(level) * 0.1f);
    if (level == 4) set_value(*this, 0, 2.0f);
    if (level == 8) set_value(*this, 0, 3.0f);
    if (level == 10) set_value(*this, 0, 4.0f);
    return;
  }
  const level_row& row = row_of(id);
  if (level < 2 || level - 2 >= static_cast<int>(row.levels.size())) return;
  for (const value_cell& cell : row.levels.at(static_cast<std::size_t>(level - 2))) set_value(*this, cell.index, cell.value);
  if (level == 5) grant_at_level_five(*this, p);
}

}  // namespace game
