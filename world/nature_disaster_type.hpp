#pragma once

namespace game {

// The kinds of world disaster; `none` while no disaster runs.
enum class nature_disaster_type { none = 0, huangzai = 1 };

}  // namespace game
