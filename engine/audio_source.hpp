#pragma once

#include <cstdint>
#include <string>

#include "engine/component.hpp"

namespace engine {

// A player of one sound clip from the content pack; the page plays what it is told.
// A clip that does not loop stops playing when the page says it has ended.
class audio_source : public component {
public:
  std::string clip;
  bool loop = false;
  float volume = 1;

  void play() {
    playing_ = true;
    ++plays_;
  }
  void stop() { playing_ = false; }
  bool is_playing() const { return playing_; }
  // How often play() was called: the page starts the clip again each time this grows.
  std::uint64_t play_count() const { return plays_; }
  void finished() {
    if (!loop) playing_ = false;
  }

private:
  bool playing_ = false;
  std::uint64_t plays_ = 0;
};

}  // namespace engine
