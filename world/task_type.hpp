#pragma once

namespace game {

// An ordinary task or a sect task.
enum class task_type { ordinary = 0, zongmen = 1 };

}  // namespace game
