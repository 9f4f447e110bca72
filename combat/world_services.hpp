#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "world/buff.hpp"
#include "world/player.hpp"
#include "world/skill.hpp"

// The few buff and skill look-ups of the world model that battles need and that the world model
// does not serve yet.
namespace game::world_services {

// TODO(stub): player.find_buff from the world model.
std::shared_ptr<buff> find_buff(const player& p, int id);
// TODO(stub): skill.get_skill_level from the world model.
int get_skill_level(const std::vector<std::shared_ptr<skill>>& l, int id);
// TODO(stub): skill.remove_skill from the world model.
void remove_skill(std::vector<std::shared_ptr<skill>>& l, int id);
// TODO(stub): skill.add_skills (pairs of id and level) from the world model.
void add_skills(player& p, const std::vector<std::pair<int, int>>& skills);

}  // namespace game::world_services
