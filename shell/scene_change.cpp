/*
 * Passes the request to the runtime's overload for a name or a number; the other argument is
 * ignored.
 */
#include "shell/scene_change.hpp"

#include "engine/runtime.hpp"

namespace game {

void load_scene_of(bool by_name, const std::string& name, int number) {
  if (by_name) {
    engine::runtime::current().load_scene(name);
  } else {
    engine::runtime::current().load_scene(number);
  }
}

}  // namespace game
