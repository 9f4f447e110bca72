#pragma once

#include <cstdint>

namespace music {

// The breath of the xiao, the scrape of a finger on the qin and the small unevenness of a
// player's hand, all from one fixed seed, so that every build plays the same clip. Unsigned
// arithmetic throughout (splitmix64), so nothing overflows.
class noise {
public:
  explicit noise(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    state_ += 0x9e3779b97f4a7c15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
  // Evenly in [-1, 1).
  double white() { return static_cast<double>(next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

private:
  std::uint64_t state_;
};

}  // namespace music
