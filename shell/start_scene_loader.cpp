#include "shell/start_scene_loader.hpp"

#include "engine/runtime.hpp"
#include "shell/main_manager.hpp"

namespace game {

// The load takes effect at the end of this frame, so the manager's own first frame, in the same
// start pass, runs before the title scene is built. Without a content pack there is nothing to
// move on to: the start scene stays, with the error panel naming what is missing.
void start_scene_loader::start() {
  if (!main_manager::find().content_read()) return;
  engine::runtime::current().load_scene(title_scene);
}

}  // namespace game
