#pragma once

namespace game {

// Whether a status effect is a harm (`pain`) or anything else.
enum class buff_type { none = 0, pain = 1 };

}  // namespace game
