#include "tools/music/clip.hpp"

#include "tools/music/ogg_vorbis.hpp"
#include "tools/music/performance.hpp"
#include "tools/music/tone.hpp"

namespace music {
namespace {

// Low, yet the qin keeps its pluck and the xiao its breath: about 28 kbit/s, some 550 KB.
constexpr float clip_quality = 0.2f;

}  // namespace

std::string make_clip(const score& piece) {
  return encode_ogg_vorbis(perform(piece), sample_rate, clip_quality, {{"TITLE", piece.title}});
}

}  // namespace music
