#include "world/running_life.hpp"

#include <stdexcept>

namespace game {

namespace {

std::weak_ptr<running_life>& registered() {
  static std::weak_ptr<running_life> life;
  return life;
}

}  // namespace

running_life& live_game() {
  // The handle is kept alive by its owner for the whole call that asked for it: the engine frees
  // objects only between calls into game code.
  const std::shared_ptr<running_life> life = registered().lock();
  if (!life) throw std::logic_error("no life is being played: the rule needs the game screen");
  return *life;
}

bool has_live_game() { return !registered().expired(); }

void register_live_game(std::weak_ptr<running_life> life) { registered() = std::move(life); }

player& main_player() { return live_game().main_player(); }

special_value& world_state() { return live_game().world_state(); }

}  // namespace game
