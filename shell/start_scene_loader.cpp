#include "shell/start_scene_loader.hpp"

#include "engine/runtime.hpp"

namespace game {

// The load takes effect at the end of this frame, so the manager's own first frame, in the same
// start pass, runs before the title scene is built.
void start_scene_loader::start() { engine::runtime::current().load_scene(title_scene); }

}  // namespace game
