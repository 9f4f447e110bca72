#pragma once

namespace game {

// The sects, and with them the cultivation ladders; `none` is no sect and the common ladder, and no
// sect uses `kong2`.
enum class team_type {
  none = 0,
  fengu = 1,
  shanhai = 2,
  shiyue = 3,
  kong2 = 4,
  tianting = 5,
  wangui = 6,
  hehuan = 7,
  jianyi = 8,
};

}  // namespace game
