#include "world/npc.hpp"

namespace game {

// TODO(stub): the characters' seasonal turn (item use, wandering, the actions of ac_pool); until
// it comes a character spends its season doing nothing.
void npc::behaviour() {}

}  // namespace game
