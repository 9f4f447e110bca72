#pragma once

#include <memory>
#include <vector>

#include "world/npc.hpp"
#include "world/player.hpp"

namespace game {

// What the running life asks of the battle panel: to fight the prepared party. The battle panel
// is one, and the life finds it on the fight panel; the battle rules sit above the life, so it
// knows them only through this.
class battle_runner {
public:
  virtual ~battle_runner() = default;
  // Starts a battle of the player and the partners who fight against the enemy party.
  virtual void start_fight(const std::shared_ptr<player>& p, const std::vector<std::shared_ptr<npc>>& pr,
                           std::vector<std::shared_ptr<player>>& enemys, bool cr, int fight_id) = 0;
};

}  // namespace game
