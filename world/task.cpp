/*
 * Adds progress to a task and makes task lists from the content texts: one fixed text for ordinary
 * tasks, and for a sect the text its asset entry points to.
 */
#include "world/task.hpp"

#include "world/catalogue.hpp"
#include "world/content_pack.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/text_format.hpp"

namespace game {

void task::add_process(int value) {
  now_process = add_clamped(now_process, value);
  // At 3 of 5, adding 2 gives 5, which is no longer below 5, so the finished line is logged; each
  // further addition logs it again.
  const std::string line = now_process < max_process
                               ? compose("任务:{0}进度[{1}/{2}]", {name, std::to_string(now_process), std::to_string(max_process)})
                               : "任务:" + name + "已完成";
  live_game().update_small_tips(line, small_tips_type::task, true);
}

catalogue::fresh_list<std::shared_ptr<task>> task::get_ordinary_task_list() {
  return catalogue::shared_records<task>(content::texts().ordinary_task_textasset);
}

std::optional<catalogue::fresh_list<std::shared_ptr<task>>> task::get_zongmen_task_list(team_type type) {
  const content_asset* asset = content::task_asset(type);
  if (asset == nullptr) return std::nullopt;
  return catalogue::shared_records<task>(content::texts().*asset->text);
}

}  // namespace game
