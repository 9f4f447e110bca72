#include "world/task.hpp"

#include "world/catalogue.hpp"
#include "world/content_pack.hpp"

namespace game {

std::vector<std::shared_ptr<task>> task::get_ordinary_task_list() {
  return catalogue::shared_records<task>(content::texts().ordinary_task_textasset);
}

std::optional<std::vector<std::shared_ptr<task>>> task::get_zongmen_task_list(team_type type) {
  const content_asset* asset = content::task_asset(type);
  if (asset == nullptr) return std::nullopt;
  return catalogue::shared_records<task>(content::texts().*asset->text);
}

}  // namespace game
