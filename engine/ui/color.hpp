#pragma once

namespace engine {

// A colour with components from 0 to 1, as the controls and pictures are tinted.
struct color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  bool operator==(const color&) const = default;
};

}  // namespace engine
