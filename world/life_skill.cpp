/*
 * Looks up, teaches and raises life skills. New entries come from the catalogue's list and join
 * the player's own, where add_exp later raises their level against their thresholds.
 */
#include "world/life_skill.hpp"

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/int_conversion.hpp"
#include "world/player.hpp"

#include <algorithm>

namespace game {

catalogue::fresh_list<std::shared_ptr<life_skill>> life_skill::get_life_skill_list() {
  return catalogue::shared_records<life_skill>(content::texts().life_skill_textasset);
}

bool life_skill::Contains(const std::vector<std::shared_ptr<life_skill>>& l, int id) {
  return std::any_of(l.begin(), l.end(), [id](const auto& known) { return checked(known).id == id; });
}

// The result shares the list's entry, so changes made through it show there.
std::shared_ptr<life_skill> life_skill::find_skill(const std::vector<std::shared_ptr<life_skill>>& l, int id) {
  const auto found = std::find_if(l.begin(), l.end(), [id](const auto& known) { return checked(known).id == id; });
  return found == l.end() ? nullptr : *found;
}

void life_skill::add_exp(int e, const player& p) {
  // With three thresholds, levels 1 to 3 can gain and 4 is the top; this also keeps the index
  // level - 1 below the size.
  if (level > static_cast<int>(level_up_exp.size())) return;
  if (p.has_deskill(ids::deskill::wuxing_kuai)) e = truncate_to_int(static_cast<float>(e) * 1.2f);
  exp = add_clamped(exp, e);
  const int threshold = level_up_exp.at(static_cast<std::size_t>(level - 1));
  // With threshold 100, 250 points give one level and leave 150, which count at the next call.
  if (exp >= threshold) {
    exp -= threshold;
    ++level;
  }
}

void life_skill::add_skill(player& c, int id, int level) {
  if (Contains(c.life_skill, id)) {
    for (const auto& known : c.life_skill) {
      if (known->id == id && known->level < level) known->level = level;
    }
    return;
  }
  // The id is used as an index, so the catalogue's order must match its ids.
  std::shared_ptr<life_skill> learnt = get_life_skill_list().at(static_cast<std::size_t>(id));
  learnt->level = level;
  c.life_skill.push_back(learnt);
}

}  // namespace game
