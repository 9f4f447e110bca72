#include "world/task.hpp"

#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"

namespace game {

std::vector<std::shared_ptr<task>> task::get_ordinary_task_list() {
  return catalogue::shared_records<task>(catalogue::manager().ordinary_task_textasset);
}

std::optional<std::vector<std::shared_ptr<task>>> task::get_zongmen_task_list(team_type type) {
  const main_manager& m = catalogue::manager();
  switch (type) {
    case team_type::fengu: return catalogue::shared_records<task>(m.fengu_task_textasset);
    case team_type::shanhai: return catalogue::shared_records<task>(m.shanhai_task_textasset);
    case team_type::wangui: return catalogue::shared_records<task>(m.wangui_task_textasset);
    case team_type::hehuan: return catalogue::shared_records<task>(m.hehuan_task_textasset);
    default: return std::nullopt;
  }
}

}  // namespace game
