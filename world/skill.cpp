/*
 * Looks skills up, teaches them to characters and raises them through experience. A record comes
 * either from the catalogue assets or, from id 1000, from the world's generated techniques;
 * add_skill copies it into a new object, so a character's progress never writes to the source.
 * Both add_skill and add_exp set the level first and then call level_up, which adjusts the skill's
 * numbers for that level and may teach its owner a further skill. That last effect means the
 * owner's skill list can grow during either call.
 */
#include "world/skill.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/random.hpp"
#include "world/content_pack.hpp"
#include "world/catalogue.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/player.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The lookup depends on assets holding 50 records each in id order: id 120 is record 20 of asset
// 2.
constexpr int skills_per_asset = 50;

// The element at the end of a list; an empty list throws instead of being read past.
template <class List>
const auto& last_of(const List& list) {
  // For an empty list size() - 1 wraps round to the largest index, which at() rejects with an
  // exception.
  return list.at(list.size() - 1);
}

bool listed(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<std::shared_ptr<skill>>::const_iterator first_of(const std::vector<std::shared_ptr<skill>>& l, int id) {
  return std::find_if(l.begin(), l.end(), [id](const auto& s) { return checked(s).id == id; });
}

// The highest level of a skill: one more than its thresholds.
int max_level_of(const skill& s) { return clamp_to_int(static_cast<std::int64_t>(s.level_up_exp.size()) + 1); }

}  // namespace

const std::vector<int> skill::value0_ori_list = {47, 51, 52, 55, 56, 78, 82};
const std::vector<int> skill::value1_ori_list = {34, 80};

// Meant for a newly made skill, because the two lists grow instead of being replaced. Copying a
// record with 4 thresholds onto a skill that already has 4 would leave 8, and max_level_of would
// answer 9 instead of 5.
void skill::copy(const skill& s) {
  id = s.id;
  name = s.name;
  info = s.info;
  exp = s.exp;
  level = s.level;
  use_exp = s.use_exp;
  target_type = s.target_type;
  pain_type = s.pain_type;
  skill_type = s.skill_type;
  skill_small_type = s.skill_small_type;
  level_up_exp.insert(level_up_exp.end(), s.level_up_exp.begin(), s.level_up_exp.end());
  skill_values.insert(skill_values.end(), s.skill_values.begin(), s.skill_values.end());
}

std::shared_ptr<skill> skill::get_skill_by_id(int id) {
  // Id 1005 is entry 5 of the world's list. That pointer is the world's own object, so changing it
  // would change the technique for everyone who looks it up.
  if (id >= first_extra_body_art_id) {
    return world_state().extra_body_art_skill.at(static_cast<std::size_t>(id - first_extra_body_art_id));
  }
  const content_pack& m = content::texts();
  const asset_text& asset = m.all_skill_textasset.at(static_cast<std::size_t>(id / skills_per_asset));
  return catalogue::shared_record<skill>(asset, id % skills_per_asset);
}

int skill::get_all_skill_count() {
  const content_pack& m = content::texts();
  const auto last_asset = catalogue::kept<std::vector<skill>>(last_of(m.all_skill_textasset));
  // Relies on the last record having the highest id: a last id of 87 gives 88. Generated
  // techniques are not counted.
  return add_clamped(last_of(*last_asset).id, 1);
}

bool skill::Contains(const std::vector<std::shared_ptr<skill>>& l, int id) { return first_of(l, id) != l.end(); }

std::shared_ptr<skill> skill::get_player_skill_by_id(const player& p, int id) {
  const auto found = first_of(p.skill, id);
  return found == p.skill.end() ? nullptr : *found;
}

int skill::get_skill_level(const std::vector<std::shared_ptr<skill>>& l, int id) {
  const auto found = first_of(l, id);
  return found == l.end() ? 0 : (*found)->level;
}

void skill::add_skill(player& pl, int id, int level) {
  // The trait overrides whatever level the caller asked for, so even a request for level 1 teaches
  // the skill at its top level.
  if (pl.has_deskill(ids::deskill::tianzong_qicai)) level = max_level_of(checked(get_skill_by_id(id)));
  if (Contains(pl.skill, id)) {
    // The loop runs over a copy of the list because level_up can teach a further skill, and that
    // push_back could invalidate iterators into pl.skill. The copied pointers still refer to the
    // owner's own skills. A level equal to or above the requested one is left alone.
    for (const std::shared_ptr<skill>& known : std::vector(pl.skill)) {
      if (checked(known).id != id || known->level >= level) continue;
      known->level = level;
      known->level_up(pl);
    }
    return;
  }
  auto learnt = std::make_shared<skill>();
  pl.skill.push_back(learnt);
  learnt->copy(checked(get_skill_by_id(id)));
  // At level 1 the record's own level and numbers stand as copied, and the level table is not
  // consulted.
  if (level != 1) {
    learnt->level = level;
    learnt->level_up(pl);
  }
}

void skill::add_skills(player& l, const std::vector<int>& lid) {
  for (int id : lid) add_skill(l, id, 1);
}

void skill::add_skills(player& l, const std::vector<vector2_int>& lid) {
  for (const vector2_int& entry : lid) add_skill(l, entry.x, entry.y);
}

void skill::remove_skill(std::vector<std::shared_ptr<skill>>& l, int id) {
  const auto found = first_of(l, id);
  if (found != l.end()) l.erase(found);
}

void skill::add_exp(int e, player& p) {
  course::display_course(ids::course::skill_exp);
  // With 4 thresholds the top level is 5: level 4 still gains, level 5 returns here with exp
  // untouched.
  if (level > static_cast<int>(level_up_exp.size())) return;
  // The bonus loses its fraction: 7 points become 8.4 and count as 8.
  const int gain = p.has_deskill(ids::deskill::wuxing_kuai) ? truncate_to_int(static_cast<float>(e) * 1.2f) : e;
  exp = add_clamped(exp, gain);
  // A level below 1 has no threshold: at() reports it instead of reading before the list.
  const int threshold = level_up_exp.at(static_cast<std::size_t>(level - 1));
  if (exp < threshold) return;
  // The surplus carries over: 90 points plus 30 against a threshold of 100 leave 20 at the next
  // level. A surplus that also covers the next threshold waits for the next call. The level must
  // be raised before level_up, which reads it to choose the values.
  exp = clamp_to_int(static_cast<std::int64_t>(exp) - threshold);
  level = add_clamped(level, 1);
  level_up(p);
}

std::string skill::get_skill_info() const {
  std::string text = or_empty(info);
  for (std::size_t i = 0; i < skill_values.size(); ++i) {
    const float value = skill_values.at(i);
    // The exception holds for one position only. Skill 51 with values 180 and 0.4 shows the first
    // as a plain 180 and the second as 40%. Percentages are cut and not rounded, so 0.075 reads
    // 7%.
    const bool plain = (i == 0 && listed(value0_ori_list, id)) || (i == 1 && listed(value1_ori_list, id));
    const std::string shown =
        plain ? general_float_text(value) : std::to_string(truncate_to_int(value * 100.0f)) + "%";
    text = replace_all(text, compose("value{0}", {std::to_string(i)}), shown);
  }
  return text;
}

std::string skill::get_skill_type_name() const {
  switch (skill_type) {
    case skill_types::pain: return "伤害";
    case skill_types::recovery: return "回复";
    case skill_types::control: return "控制";
    case skill_types::defense: return "防御";
    case skill_types::gain: return "增益";
    default: return "无";
  }
}

void skill::set_random_skill(player& target) {
  std::vector<int> candidates = {4, 5};
  const int rank = checked(target.find_max_rank_jingjie()).rank;
  // The rank tiers exclude each other: rank 5 adds 19 and 45 but neither 18 nor 17, and rank 0
  // adds nothing.
  if (rank >= 5) {
    candidates.insert(candidates.end(), {19, 45});
    if (target.this_race == race::sprite) candidates.push_back(79);
  } else if (rank >= 3) {
    candidates.push_back(18);
  } else if (rank >= 1) {
    candidates.push_back(17);
  }
  if (target.this_race == race::man) candidates.insert(candidates.end(), {10, 11});
  if (target.this_race == race::fish_man) candidates.push_back(3);
  switch (target.get_main_element()) {
    case element::gold: candidates.insert(candidates.end(), {67, 68}); break;
    case element::wood: candidates.insert(candidates.end(), {65, 69}); break;
    case element::water: candidates.insert(candidates.end(), {64, 70}); break;
    case element::fire: candidates.insert(candidates.end(), {6, 63, 71}); break;
    case element::ground: candidates.insert(candidates.end(), {66, 72}); break;
    case element::poison: candidates.insert(candidates.end(), {73, 74}); break;
    case element::wind: candidates.insert(candidates.end(), {75, 76}); break;
    case element::physical: break;
  }
  // The upper bound is exclusive, as the index draw below needs, so this gives 1 to 4 draws. A
  // pool of only 4 and 5 runs out after two, which the loop condition catches.
  const int draws = engine::random::range(1, 5);
  for (int n = 0; n < draws && !candidates.empty(); ++n) {
    const int index = engine::random::range(0, static_cast<int>(candidates.size()));
    const int id = candidates.at(static_cast<std::size_t>(index));
    // One is added to the top level to bring it within reach: a skill with 4 thresholds draws from
    // 1 to 5.
    const int level = engine::random::range(1, add_clamped(max_level_of(checked(get_skill_by_id(id))), 1));
    add_skill(target, id, level);
    // Taking the drawn id out keeps the next draws from spending a turn on the same skill.
    candidates.erase(candidates.begin() + index);
  }
}

std::string skill::get_body_art_skill_main_key(int type) {
  switch (type) {
    case 1: return "拳";
    case 2: return "指";
    case 3: return "枪";
    case 4: return "棍";
    case 5: return "刀";
    case 6: return "鞭";
    case 7: return "锤";
    default: return "剑";
  }
}

}  // namespace game
