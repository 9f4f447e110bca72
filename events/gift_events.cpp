/*
 * Supplies the effect of the event that tells how a character receives the player's gift.
 * add_gift_effects binds gift_received to the event's id. When the event opens, that function
 * takes the recipient and the gift from the shared screen state, turns them into one affection
 * figure, writes the figure into the event text and passes it to npc_tool for the recipient.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/character_panel.hpp"
#include "panels/screen_panel.hpp"
#include "world/checked.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/item.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/text_format.hpp"

// The gift a character takes from the player: how it pleases, or offends, the one who gets it.
namespace game {

namespace {

// The ids of a kind that a character takes as an insult; kinds without a list are never refused.
const std::vector<int>* refused_ids(item_type kind) {
  switch (kind) {
    case item_type::gongfa: return &npc::not_use_gongfa;
    case item_type::danyao: return &npc::not_use_danyao;
    case item_type::lingbao: return &npc::not_use_lingbao;
    case item_type::wupin: return &npc::not_use_wupin;
    case item_type::zhuangbei: return &npc::not_use_zhuangbei;
    default: return nullptr;
  }
}

void gift_received(event_system& panel, event_talk& shown) {
  game_base_ui& g = game_base_ui::instance.get();
  const auto to = std::dynamic_pointer_cast<npc>(g.now_select_character);
  const auto& gift = panel_of<character_panel>(g).now_character_gift;
  // Selection and gift must both be set before the event opens. Otherwise the event keeps its text
  // and no affection changes.
  if (!to || !gift) return;
  player& hero = checked(panel.p);
  const auto& likes = to->like_gift_type;
  const bool liked = std::any_of(gift->gift_type.begin(), gift->gift_type.end(), [&](gift_type t) {
    return std::find(likes.begin(), likes.end(), t) != likes.end();
  });
  const int rank = static_cast<int>(gift->rank);
  const bool charming = hero.has_deskill(ids::deskill::juedai_fenghua);
  const bool handsome = hero.has_combo(ids::combo::renyuan);
  // A liked gift of rank 5 from a hero with both traits gives 2 + 1 + 1 + 2 = 6; a low-ranked one
  // that nobody cares for, without traits, gives 1. The step at rank 4 matches the "贵重的" in the
  // text.
  int gain = (rank < 4 ? 1 : 2) + (liked ? 1 : 0) + (charming ? 1 : 0) + (handsome ? 2 : 0);
  // Liking outranks refusal: when one of the gift's types is liked, the refused list is not looked
  // at, even if it holds this gift's id.
  const std::vector<int>* refused = liked ? nullptr : refused_ids(gift->item_Type);
  if (refused && std::find(refused->begin(), refused->end(), gift->id) != refused->end()) {
    shown.info = to->_name() + "收到你送的" + gift->_name() + "感觉你根本没有诚意很不爽(好感-2)";
    // The penalty replaces the sum, so neither rank nor the hero's traits soften a refusal.
    gain = -2;
  } else {
    const std::string pronoun = to->gender == gender_type::female ? "她" : "他";
    shown.info = compose("{0}收到你{1}的{2}表示感谢,{3}(好感+{4}){5}{6}",
                         {to->_name(), rank > 3 ? "贵重的" : "", gift->_name(),
                          liked ? "可以看出来" + pronoun + "很喜欢你的礼物" : "但是可以看出来" + pronoun + "对这个物品的喜爱度一般",
                          std::to_string(gain), charming ? "【触发绝代风华效果:好感额外+1】" : "",
                          handsome ? "【触发仪表堂堂效果:好感额外+2】" : ""});
  }
  npc_tool::change_npc_heart_value(*to, gain);
}

}  // namespace

void add_gift_effects(event_effect_table& table) { table.add(ids::event::zengli, gift_received); }

}  // namespace game
