#pragma once

namespace game {

// The category under which a line of the message log is filed; each has its own label.
enum class small_tips_type {
  none = 0,
  team = 1,
  zhuangbei = 2,
  map = 3,
  deskill = 4,
  item = 5,
  weather = 6,
  character = 7,
  task = 8,
};

}  // namespace game
