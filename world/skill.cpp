#include "world/skill.hpp"

#include <algorithm>

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"
#include "world/checked.hpp"
#include "world/ids.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/player.hpp"
#include "world/special_value.hpp"

namespace game {

namespace {

constexpr int skills_per_asset = 50;
constexpr int first_generated_id = 1000;

// The element at the end of a list; an empty list throws instead of being read past.
template <class List>
const auto& last_of(const List& list) {
  return list.at(list.size() - 1);
}

}  // namespace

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

// TODO(stub): the level table by skill id and level comes with the skills.
void skill::level_up(player&) {}

std::shared_ptr<skill> skill::get_skill_by_id(int id) {
  if (id >= first_generated_id) return world_state().extra_body_art_skill.at(static_cast<std::size_t>(id - first_generated_id));
  const content_pack& m = content::texts();
  const std::string& asset = m.all_skill_textasset.at(static_cast<std::size_t>(id / skills_per_asset));
  return catalogue::shared_record<skill>(asset, id % skills_per_asset);
}

int skill::get_all_skill_count() {
  const content_pack& m = content::texts();
  const auto& last_asset = catalogue::parsed<std::vector<skill>>(last_of(m.all_skill_textasset));
  return add_clamped(last_of(last_asset).id, 1);
}

bool skill::Contains(const std::vector<std::shared_ptr<skill>>& l, int id) {
  return std::any_of(l.begin(), l.end(), [id](const auto& s) { return checked(s).id == id; });
}

// TODO(stub): the trait and level rules are in place; the level table that level_up applies
// comes with the skills.
void skill::add_skill(player& pl, int id, int level) {
  if (pl.has_deskill(ids::deskill::tianzong_qicai)) level = clamp_to_int(static_cast<std::int64_t>(checked(get_skill_by_id(id)).level_up_exp.size()) + 1);
  if (Contains(pl.skill, id)) {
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
  if (level != 1) {
    learnt->level = level;
    learnt->level_up(pl);
  }
}

// TODO(stub): drawing skills that suit the enemy's realm and element comes with the skills.
void skill::set_random_skill(player&) {}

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
