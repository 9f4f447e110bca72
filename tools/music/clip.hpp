#pragma once

#include <string>

#include "tools/music/score.hpp"

namespace music {

// The game's music clip made from its score: the piece performed once round and encoded as a
// small mono Ogg Vorbis stream, its title as a tag. The same score always makes the same bytes.
std::string make_clip(const score& piece);

}  // namespace music
