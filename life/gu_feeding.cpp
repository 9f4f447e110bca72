#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

// The gu insects of a 蚀月 member eat the poison materials of his bag every season; an insect
// left hungry turns on its keeper.

namespace game {

namespace {

bool is_poison(const item& stack) {
  return stack.item_Type == item_type::lingbao &&
         std::find(team::duchong.begin(), team::duchong.end(), stack.id) != team::duchong.end();
}

bool knows_skill(const player& who, int id) {
  return std::any_of(who.skill.begin(), who.skill.end(), [id](const std::shared_ptr<skill>& s) { return s && s->id == id; });
}

// The food points one unit of a poison material is worth.
int food_per_unit(const item& poison, bool fed_by_blood) {
  int points = 0;
  for (int code : poison.element_value) points = add_clamped(points, code % 10);
  const int rank = add_clamped(static_cast<int>(poison.rank), fed_by_blood ? 1 : 0);
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(points) * rank, -1'000'000'000LL, 1'000'000'000LL));
}

}  // namespace

int game_base_ui::remove_duwu(int point) {
  player& hero = checked(p);
  const bool fed_by_blood = knows_skill(hero, ids::skill::xueji_fansheng);
  // A poison worth nothing (no element points, or no rank) feeds nobody: it is passed over.
  for (const auto& stack : hero.bag) {
    if (point <= 0) return point;
    if (!stack || !is_poison(*stack) || stack->num <= 0) continue;
    const int per_unit = food_per_unit(*stack, fed_by_blood);
    if (per_unit <= 0) continue;
    while (point > 0 && stack->num > 0) {
      const int wanted = std::max(point / per_unit, 1);
      const int taken = std::min(wanted, stack->num);
      stack->num -= taken;
      point = clamp_to_int(static_cast<long long>(point) - static_cast<long long>(per_unit) * taken);
    }
  }
  return point;
}

void game_base_ui::check_guchong_eat_duwu() {
  player& hero = checked(p);
  std::vector<std::shared_ptr<item>> insects;
  for (const auto& stack : hero.bag) {
    if (stack && stack->item_Type == item_type::poisonous_insects) insects.push_back(stack);
  }
  if (insects.empty()) return;
  update_small_tips("你将包裹里的毒物喂给了饲养的蛊虫", small_tips_type::character, true);
  for (const auto& insect : insects) {
    const int need = clamp_to_int(static_cast<long long>(insect->eat_insect_num) * static_cast<int>(insect->rank));
    const int rest = remove_duwu(need);
    if (rest <= 0) continue;
    update_small_tips(compose("你因为无法满足{0}的食物需求遭到了反噬,灵力体术减少{1}", {insect->_name(), std::to_string(rest)}),
                      small_tips_type::character, true);
    hero.change_body_art(-rest);
    hero.element_add(-rest, element::physical);
  }
}

}  // namespace game
