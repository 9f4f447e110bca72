#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/nature.hpp"
#include "world/int_conversion.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/running_life.hpp"
#include "world/text_format.hpp"

// How a character's heart towards the player changes: its natures, the caps, and the jealousy
// of the partners who were closest before.
namespace game {

namespace {

// The caps of 矜持 and of the player's 青灯独守; they set the raw heart.
constexpr int jinchi_cap = 50;
constexpr int qingdeng_cap = 30;
// A gain that brings a partner this close makes the partners at jealous_from jealous.
constexpr int close_from = 50;
constexpr int jealous_from = 75;

}  // namespace

void npc_tool::change_npc_heart_value(npc& n, int value) {
  running_life& life = live_game();
  if (n.has_nature(ids::nature::duoqing) && value > 0) value = truncate_to_int(static_cast<float>(value) * 1.5f);
  if (n.has_nature(ids::nature::kuanhou) && (value == -1 || value == -2)) value = 0;
  n.heart_value = add_clamped(n.heart_value, value);
  if (n.has_nature(ids::nature::jinchi) && n.get_heart_value() > jinchi_cap) n.heart_value = jinchi_cap;
  if (life.main_player().has_deskill(ids::deskill::qingdeng_dushou) && n.get_heart_value() > qingdeng_cap) {
    n.heart_value = qingdeng_cap;
    life.update_small_tips("触发青灯独守效果:与" + or_empty(n.name) + "好感不能超过30", small_tips_type::deskill, true);
  }
  if (value > 0 && n.get_heart_value() >= close_from && n.is_partner) {
    // A copy: the partners' own heart events may not change the list, but the walk never relies on it.
    const std::vector<std::shared_ptr<npc>> partners = life.partner_list();
    for (const auto& partner : partners) {
      npc* other = &checked(partner);
      if (other->id == n.id || other->get_heart_value() < jealous_from || other->has_nature(ids::nature::huoda)) continue;
      const int d = other->has_nature(ids::nature::shandu) ? -4 : -2;
      change_npc_heart_value(*other, d);
      life.update_small_tips(compose("{0}因为你跟{1}的亲密行为心生不悦(好感{2})",
                                     {other->_name(), n._name(), std::to_string(d)}),
                             small_tips_type::character, true);
    }
  }
  if (n.is_partner) partner_tool::check_heart_value_event(n);
}

}  // namespace game
