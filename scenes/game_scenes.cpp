/*
 * Ties each scene number and name to its builder; the title scene refers to the game scene by
 * both.
 */
#include "scenes/game_scenes.hpp"

#include "scenes/game_scene.hpp"
#include "scenes/start_scene.hpp"
#include "scenes/title_scene.hpp"

namespace game {

void register_game_scenes(engine::runtime& rt) {
  rt.register_scene(0, "start", build_start_scene);
  rt.register_scene(1, "title", build_title_scene);
  rt.register_scene(2, "game", build_game_scene);
}

}  // namespace game
