#pragma once

#include <string>

#include "world/element.hpp"

namespace game {

// The colour tags of battle texts; the character sheet uses them too.
struct process_color {
  // Enemy names.
  static std::string red(const std::string& s);
  // The player's side and healing figures.
  static std::string green(const std::string& s);
  // Body-art figures.
  static std::string grey(const std::string& s);
  // A figure in the colour of its element; physical and unknown elements stay plain.
  static std::string purple(const std::string& s, element e);
};

}  // namespace game
