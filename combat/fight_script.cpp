#include "combat/fight_script.hpp"

namespace game {

engine::ref<fight_script> fight_script::instace;

// TODO(stub): building the combatants and running the turn loop; the panel is shown by the caller.
void fight_script::start_fight(const std::shared_ptr<player>&, const std::vector<std::shared_ptr<npc>>&,
                               const std::vector<std::shared_ptr<player>>&, bool, int) {}

void fight_script::on_destroy() {
  if (instace.lock().get() == this) instace.reset();
}

}  // namespace game
