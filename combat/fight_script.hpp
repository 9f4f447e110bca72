#pragma once

#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"

namespace game {

// The battle panel: one per game screen, reached by all combat code through `instace`.
// TODO(stub): the combatants, the turn loop, skills, damage, fleeing and the end of a battle.
class fight_script : public engine::component {
public:
  // The battle panel of the live game screen; set when the game screen is created.
  static engine::ref<fight_script> instace;

  // Starts a battle of the player and the partners who fight against an enemy party.
  void start_fight(const std::shared_ptr<player>& p, const std::vector<std::shared_ptr<npc>>& partners,
                   const std::vector<std::shared_ptr<player>>& enemys, bool can_run, int fight_id);

  void on_destroy() override;
};

}  // namespace game
