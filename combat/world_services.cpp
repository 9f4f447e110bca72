/*
 * Linear look-ups by id over the buff and skill lists, where the first match wins, plus a batch
 * form of skill::add_skill.
 */
#include "combat/world_services.hpp"

#include <algorithm>

#include "world/checked.hpp"

namespace game::world_services {

std::shared_ptr<buff> find_buff(const player& p, int id) {
  for (const auto& b : p.buff_list) {
    if (checked(b).id == id) return b;
  }
  return nullptr;
}

// Gives 0 when the skill is absent, so callers can't tell that from a held skill at level 0.
int get_skill_level(const std::vector<std::shared_ptr<skill>>& l, int id) {
  for (const auto& s : l) {
    if (checked(s).id == id) return s->level;
  }
  return 0;
}

// Erases one entry at most; an absent id changes nothing.
void remove_skill(std::vector<std::shared_ptr<skill>>& l, int id) {
  const auto found = std::find_if(l.begin(), l.end(), [id](const auto& s) { return checked(s).id == id; });
  if (found != l.end()) l.erase(found);
}

void add_skills(player& p, const std::vector<std::pair<int, int>>& skills) {
  for (const auto& [id, level] : skills) skill::add_skill(p, id, level);
}

}  // namespace game::world_services
