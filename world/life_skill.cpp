#include "world/life_skill.hpp"

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"

namespace game {

std::vector<std::shared_ptr<life_skill>> life_skill::get_life_skill_list() {
  return catalogue::shared_records<life_skill>(content::texts().life_skill_textasset);
}

}  // namespace game
