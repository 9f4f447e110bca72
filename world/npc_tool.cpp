#include "world/npc_tool.hpp"

#include <memory>

#include "world/npc.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {

// TODO(stub): a sect character's stats, realm, traits, bag, gifts and interactions come with the
// characters; for now it has its name, id and sect (with the sect's action and lines).
void npc_tool::add_team_npc(const std::optional<std::string>& name, team_type t, int id) {
  auto made = std::make_shared<npc>();
  made->name = name;
  made->id = id;
  made->change_team(t);
  world_state().npcs.push_back(made);
}

}  // namespace game
