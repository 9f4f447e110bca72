#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "world/checked.hpp"
#include "world/ids/item.hpp"
#include "world/int_conversion.hpp"
#include "world/jingjie.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"
#include "world/xiagu_link.hpp"

namespace game {

namespace {

void tell(const std::string& s) { live_game().update_small_tips(s, small_tips_type::character, true); }

// 青蚨蛊: the victim's purse grows by a rank's percent, at most ten coins a rank; a purse in debt
// shrinks instead.
void qingfu_gu(player& target, int rank) {
  int gained = truncate_to_int(static_cast<float>(target.money) * 0.01f * static_cast<float>(rank));
  gained = std::min(gained, clamp_to_int(static_cast<std::int64_t>(rank) * 10));
  target.money = std::min(clamp_to_int(static_cast<std::int64_t>(target.money) + gained), player::max_money);
  tell(compose("{0}因为青蚨蛊的效果获得了{1}财富", {target._name(), std::to_string(gained)}));
}

// 情缠蛊: the victim warms to the player; only a partner or a world character has a heart.
void qingchan_gu(const std::shared_ptr<player>& target, int rank) {
  const auto hearted = std::dynamic_pointer_cast<npc>(target);
  if (!hearted) return;
  npc_tool::change_npc_heart_value(*hearted, rank);
  tell(compose("{0}因为你的情缠蛊的效果好感+{1}", {hearted->_name(), std::to_string(rank)}));
}

// 金丝蛊: a share of the victim's power passes to the planter, taken before it is given.
void jinsi_gu(player& target, player& master, int rank) {
  const float share = static_cast<float>(target.strength) * static_cast<float>(rank) / 200.0f;
  const int moved = truncate_to_int(share);
  target.element_add(clamp_to_int(-static_cast<std::int64_t>(moved)), element::physical);
  master.element_add(moved, element::physical);
  const std::string amount = std::to_string(moved);
  tell(compose("{0}因为你的金丝蛊的效果灵力下降了{1},你的灵力上升了{2}", {target._name(), amount, amount}));
}

}  // namespace

void jingjie::xiagu_process() {
  namespace gu = ids::item::poisonous_insects;
  for (const std::shared_ptr<xiagu_link>& link : std::vector(xiagu_list)) {
    const xiagu_link& planted = checked(link);
    const std::shared_ptr<player> master = npc_tool::find_character_by_id(planted.master);
    const std::shared_ptr<player> target = npc_tool::find_character_by_id(planted.target);
    // A victim or planter that died or left is not there this season; the link stays.
    if (!master || !target) continue;
    const item& insect = checked(planted.guchong);
    const int rank = static_cast<int>(insect.rank);
    switch (insect.id) {
      case gu::qingfu_gu.id: qingfu_gu(*target, rank); break;
      case gu::qingchan_gu.id: qingchan_gu(target, rank); break;
      case gu::jinsi_gu.id: jinsi_gu(*target, *master, rank); break;
      default: break;
    }
  }
}

}  // namespace game
