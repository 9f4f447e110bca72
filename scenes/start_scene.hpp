#pragma once

namespace game {

// Builds scene 0, the start scene: the persistent manager with its notice panel, info box, error
// panel, sounds and advert manager, and the start scene's own object that moves on to the title.
void build_start_scene();

}  // namespace game
