// The interactions of the character panel: the column of actions open towards the selected
// character, what each costs, and what each does to that character.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "panels/character_panel.hpp"
#include "panels/item_picker_panel.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/nature.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/partner.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// Favour above these opens an invitation and a marriage.
constexpr int invite_above = 49;
// Both thresholds are exclusive: a favour of 49 opens no invitation and 50 does, a favour of 99
// opens no marriage and 100 does.
constexpr int marry_above = 99;
// A spar needs some goodwill.
constexpr int spar_above = 0;
// The heart an attacked character keeps towards the player.
constexpr int attacked_heart = -20;
// The behaviour a thief gives up once she travels with the player, and the lesson she offers.
constexpr int theft_behaviour = 3;
// Stored as the point cost of the lesson entry in her jiaohu_pool, so it is charged on each press
// of that entry, not at the invitation.
constexpr int theft_lesson_cost = 40;
// What the actions cost.
constexpr int gift_cost = 10;
constexpr int cultivate_cost = 20;
constexpr int spar_cost = 30;
constexpr int attack_cost = 30;
constexpr int light_heal_cost = 15;
constexpr int grave_heal_cost = 30;
// The share of gifts that a fickle character turns down.
constexpr float fickle_refusal = 0.5f;

// Joins caption and cost with a bar: "切磋" at 30 becomes "切磋|30".
std::string priced(const std::string& name, int point) { return compose("{0}|{1}", {name, std::to_string(point)}); }

// The flag decides which list resolve searches, so a person whose flag and list disagree does not
// resolve.
character_kind kind_of(const npc& n) { return n.is_partner ? character_kind::partner : character_kind::world_character; }

void log_line(game_base_ui& screen, const std::string& line) { screen.update_small_tips(line, small_tips_type::character, true); }

}  // namespace

// Returns the selected person only while still present, and null otherwise with the tip already
// shown, so callers just return. The actions call it again when pressed, because the person may
// have left while the column stood open.
std::shared_ptr<npc> character_panel::selected_npc() {
  const auto n = std::dynamic_pointer_cast<npc>(ui().now_select_character);
  // The null test comes first because kind_of dereferences n. A main player who is no npc ends
  // here too.
  if (!n || !resolve(ui(), character_handle::of(kind_of(*n), n))) {
    main_manager::global_tips("此人已不在此处", 0);
    return nullptr;
  }
  return n;
}

// Rebuilds the column from the person's state at this moment. The conditions decide which entries
// appear, and nothing is charged until one is pressed.
void character_panel::display_character_jiaohu() {
  const auto chosen = selected_npc();
  if (!chosen) return;
  const npc& n = *chosen;
  game_base_ui& screen = ui();
  const player& hero = checked(screen.p);
  const auto panel = self<character_panel>();
  const auto rows = character_jiaohu_transform->children();
  for (const auto& row : rows) engine::destroy(row);
  // It captures this because it runs only during this call; the press callbacks outlive the call
  // and hold the panel handle instead.
  const auto entry = [this](const std::string& caption, std::function<void()> press) {
    const auto row = engine::instantiate(character_jiaohu_button, character_jiaohu_transform.get());
    row->get_component_in_children<engine::text>(true)->value = caption;
    row->get_component<engine::button>()->on_click.add_listener(std::move(press));
  };
  // An action that pays, then opens its event; the panel goes whether or not it was paid.
  const auto paid_event = [panel](int cost, int event) {
    // The presence check stands before the payment, so no points go when the person has left. The
    // event opens only if both succeed.
    return [panel, cost, event] {
      if (panel->selected_npc() && game_base_ui::check_remove_ac_point(cost)) panel->ui().creat_event(event);
      panel->character_jiaohu_plane->set_active(false);
    };
  };
  const int favour = n.get_heart_value();

  entry(priced("赠送物品", gift_cost), [panel] { panel->give_gift(); });
  if (!n.is_partner && n.can_invatation_partant && favour > invite_above) {
    entry("邀为同伴", [panel] { panel->invite_partner(); });
  }
  // A marriage needs a partner of the other gender, a favour of at least 100 and no marriage so
  // far; one partner is excluded by id.
  if (!partner_tool::is_marry() && n.is_partner && favour > marry_above && n.gender != hero.gender &&
      n.id != ids::partner::qiuji) {
    entry("缔结婚约", [panel] { panel->marry(); });
  }
  if (n.is_partner && n.is_wife) entry(priced("共同修炼", cultivate_cost), paid_event(cultivate_cost, ids::event::shuangxiu));
  if (!n.is_partner && n.can_qiecuo && favour > spar_above) {
    entry(priced("切磋", spar_cost), paid_event(spar_cost, ids::fight::qiecuo));
  }
  if (!n.is_partner && n.can_attack) entry(priced("攻击", attack_cost), [panel] { panel->attack(); });
  const bool healer = hero.has_deskill(ids::deskill::baibing_buqin);
  // The light wound takes precedence: someone with both wounds gets only the light treatment
  // offered, and the grave one appears when the column is built again after that.
  const bool light = n.contains_buff(ids::buff::qingshang);
  if (healer && light) entry(priced("治疗轻伤", light_heal_cost), [panel] { panel->heal(false); });
  if (healer && !light && n.contains_buff(ids::buff::zhongshang)) {
    entry(priced("治疗重伤", grave_heal_cost), [panel] { panel->heal(true); });
  }
  // The character's own actions follow the common ones. Cost and event id are copied into the
  // callback, so a later change of the pool does not alter a row already built.
  for (const event_acdata& own : n.jiaohu_pool) entry(priced(own.name, own.point), paid_event(own.point, own.event_id));
  character_jiaohu_plane->set_active(true);
}

// The points are paid before the item is picked, and hand_over_gift gives none back on a refusal.
// The column closes whether or not the payment succeeds.
void character_panel::give_gift() {
  const auto n = selected_npc();
  if (!n) return;
  const bool paid = game_base_ui::check_remove_ac_point(gift_cost);
  character_jiaohu_plane->set_active(false);
  if (!paid) return;
  const auto panel = self<character_panel>();
  // The recipient is fixed here, so selecting somebody else while the picker is open does not
  // redirect the gift.
  const character_handle to = character_handle::of(kind_of(*n), n);
  panel_of<item_picker_panel>(ui()).display_select_item_plane(
      checked(ui().p).bag, {}, false, true,
      [panel, to](std::shared_ptr<item> gift) { panel->hand_over_gift(to, gift); }, false, false, std::nullopt, true, true);
}

// Runs when the picker answers, which may be much later, so recipient and stack are checked again
// before anything changes. A null gift ends it without a message.
void character_panel::hand_over_gift(const character_handle& to, const std::shared_ptr<item>& gift) {
  game_base_ui& screen = ui();
  const auto n = std::dynamic_pointer_cast<npc>(resolve(screen, to));
  if (!n) {
    main_manager::global_tips("此人已不在此处,礼物没有送出", 0);
    return;
  }
  if (!gift) return;
  player& hero = checked(screen.p);
  // Stacks are compared by address: the very stack picked must still be in the bag with a piece
  // left, and another stack of the same item does not count.
  if (gift->num < 1 || std::none_of(hero.bag.begin(), hero.bag.end(), [&](const auto& held) { return held == gift; })) {
    main_manager::global_tips("这件物品已不在你的包裹里", 0);
    return;
  }
  // The first nature refuses every gift, the second about half of them, when the roll is below
  // 0.5. The refusal comes before the count is lowered, so the item stays in the bag.
  if (n->has_nature(ids::nature::qinggao) ||
      (n->has_nature(ids::nature::tiaoti) && engine::random::value() < fickle_refusal)) {
    log_line(screen, n->_name() + "拒绝了你的馈赠");
    return;
  }
  gift->num -= 1;
  // The last one given leaves no empty stack behind.
  item::clear_bag_negavite_item(hero.bag);
  // A special gift works once: its entry is removed and its own event opens. The piece is used up
  // without entering the recipient's bag.
  auto& pool = n->favorite_gift_pool;
  const auto favourite = std::find_if(pool.begin(), pool.end(), [&](const favorite_gift& f) {
    return f.type == gift->item_Type && f.id == gift->id;
  });
  if (favourite != pool.end()) {
    // Copied before the erase, which invalidates the iterator.
    const int event = favourite->event_id;
    pool.erase(favourite);
    screen.creat_event(event);
    return;
  }
  // An ordinary gift: the recipient receives one piece of the same id, kind and rank, and the
  // common gift event opens.
  now_character_gift = gift;
  item::add_item_to_bag(*n, gift->id, gift->item_Type, gift->rank, 1);
  screen.creat_event(ids::event::zengli);
}

// Moves the person from the world to the partners. Flag and list must change together, since
// resolve accepts a partner only when both agree.
void character_panel::invite_partner() {
  const auto n = selected_npc();
  if (!n) return;
  game_base_ui& screen = ui();
  // Without this a second call would put the same person into the partners twice.
  if (n->is_partner) {
    main_manager::global_tips("此人已是你的同伴", 0);
    return;
  }
  n->is_partner = true;
  n->npc_id = "同伴";
  auto& world = checked(screen.sp).npcs;
  // n still owns the record, so it survives the moment between leaving one list and joining the
  // other.
  world.erase(std::remove(world.begin(), world.end(), n), world.end());
  screen.partners.push_back(n);
  if (n->id == ids::npc::yixin) {
    event_acdata::add(n->jiaohu_pool, "学习行窃", ids::fight::xuexi_xingqie, theft_lesson_cost);
    const auto theft = std::find_if(n->ac_pool.begin(), n->ac_pool.end(), [](const npc_ac& a) { return a.id == theft_behaviour; });
    if (theft != n->ac_pool.end()) n->ac_pool.erase(theft);
  }
  log_line(screen, n->_name() + "对你的邀请欣然同意");
  character_jiaohu_plane->set_active(false);
}

// Checks only that the person is present; favour, gender and partnership are tested where the
// entry is offered.
void character_panel::marry() {
  const auto n = selected_npc();
  if (!n) return;
  game_base_ui& screen = ui();
  n->is_wife = true;
  screen.creat_event(ids::event::jiehun);
  log_line(screen, "你与" + n->_name() + "缔结婚约成功");
  character_jiaohu_plane->set_active(false);
}

// An attack that cannot be paid changes nothing and leaves the column open.
void character_panel::attack() {
  const auto n = selected_npc();
  if (!n || !game_base_ui::check_remove_ac_point(attack_cost)) return;
  game_base_ui& screen = ui();
  // The stored heart is set; the sect's goodwill still adds to the favour shown.
  n->heart_value = attacked_heart;
  log_line(screen, "因为你主动攻击导致" + n->_name() + "对你的好感变为-20");
  screen.creat_event(ids::fight::gongji);
  character_jiaohu_plane->set_active(false);
}

// The flag picks wound, cost and thanks together: 30 points and +2 favour for the grave wound, 15
// points and +1 for the light one.
void character_panel::heal(bool grave) {
  const auto n = selected_npc();
  if (!n || !game_base_ui::check_remove_ac_point(grave ? grave_heal_cost : light_heal_cost)) return;
  game_base_ui& screen = ui();
  if (grave) {
    n->remove_buff(ids::buff::zhongshang);
    log_line(screen, "在你的精心照料下," + n->_name() + "的重伤痊愈了," + n->_name() + "向你表示感谢(好感+2)");
    npc_tool::change_npc_heart_value(*n, 2);
  } else {
    n->remove_buff(ids::buff::qingshang);
    log_line(screen, "你为" + n->_name() + "治疗轻伤使其痊愈了(好感+1)");
    npc_tool::change_npc_heart_value(*n, 1);
  }
  character_jiaohu_plane->set_active(false);
  // Refills the sheet, so the healed wound leaves the buff rows and the new favour's owner is
  // shown as they now stand.
  display_character_base_info();
}

}  // namespace game
