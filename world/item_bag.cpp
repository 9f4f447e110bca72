/*
 * Moves items into and out of bags and answers questions about what a list holds and who may use
 * it. Every gain by id starts from a copy made by item_for_gain, receives its count and perhaps a
 * rank, and then passes through process_add_item, which applies the trait bonuses and either
 * merges it into a stack or adds a new one. Removal lowers the first matching stack, drops empty
 * ones and takes off worn equipment that is gone from its owner's bag. Gains and removals may also
 * change the running life, so they need one in progress.
 */
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "world/catalogue.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/running_life.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/special_value.hpp"
#include "world/team.hpp"

namespace game {

namespace {

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The kind that a check compares stacks with: the kind of the first record of that kind's
// catalogue, which consistent content makes the kind asked for.
item_type catalogue_kind(item_type kind) { return checked(item::get_item_list(kind).value().at(0)).item_Type; }

// Whether a stack is one of the named items.
template <std::size_t N>
bool is_one_of(const std::array<ids::item_id, N>& named, const item& i) {
  // Both parts must match because ids are only unique within a kind: 8 is used by a lingbao and by
  // a gongfa alike.
  return std::any_of(named.begin(), named.end(),
                     [&](const ids::item_id& n) { return n.kind == i.item_Type && n.id == i.id; });
}

// Rank is left out here; callers that care about it compare it themselves.
bool is_stack_of(const std::shared_ptr<item>& stack, int id, item_type kind) {
  const item& held = checked(stack);
  return held.id == id && held.item_Type == kind;
}

}  // namespace

bool item::is_extra_body_art_book(int id) {
  return id >= skill::first_extra_body_art_id && id < skill::first_extra_body_art_id + skill::extra_body_art_skill_num;
}

std::shared_ptr<item> item::copy_extra_body_art_book(int id) {
  // The test comes before the subtraction below, which for a smaller id would be negative and turn
  // into a huge index.
  if (!is_extra_body_art_book(id)) throw std::out_of_range("no technique book has id " + std::to_string(id));
  // The life's technique book stays the template of every copy handed out, so a gain never
  // resets the count of a stack that already holds it.
  const auto index = static_cast<std::size_t>(id - skill::first_extra_body_art_id);
  // Id 1017 gives index 17, which is name 2 of body-art kind 1.
  return std::make_shared<item>(checked(world_state().extra_body_art_item.at(index)));
}

// The technique range is tested first, so an id inside it yields a book whatever kind was passed.
// Any other id doubles as the record's position in its kind's catalogue. A kind without a
// catalogue makes value() throw.
std::shared_ptr<item> item::item_for_gain(int id, item_type kind) {
  if (is_extra_body_art_book(id)) return copy_extra_body_art_book(id);
  return get_item_list(kind).value().at(static_cast<std::size_t>(id));
}

void item::add_item_to_bag(player& p, int id, item_type kind, int num) {
  std::shared_ptr<item> gained = item_for_gain(id, kind);
  gained->num = num;
  process_add_item(p, gained);
}

void item::add_item_to_bag(player& p, int id, item_type kind, item_rank rank, int num) {
  std::shared_ptr<item> gained = item_for_gain(id, kind);
  // The rank has to be set before process_add_item, which reads it for the bonus and for choosing
  // a stack.
  gained->rank = rank;
  gained->num = num;
  process_add_item(p, gained);
}

// Only id, kind, rank and count are carried over; the price and the remaining fields come from the
// catalogue or the book's template.
void item::add_item_to_bag(player& p, const item& i) {
  add_item_to_bag(p, i.id, i.item_Type, i.rank, i.num == 0 ? 1 : i.num);
}

void item::process_add_item(player& p, std::shared_ptr<item> i) {
  // The bonus is one piece per gain, not per piece: 5 become 6. With the copying trait below as
  // well, 5 become 7 for an item that allows copying.
  if (p.has_deskill(ids::deskill::shihuangzhe) && static_cast<int>(i->rank) < static_cast<int>(item_rank::pink)) {
    i->num = add_clamped(i->num, 1);
  }
  if (p.has_deskill(ids::deskill::miaoshou_tiancheng) && i->can_fuzhi) i->num = add_clamped(i->num, 1);
  if (i->item_Type == item_type::poisonous_insects) {
    // Every insect is a creature of its own: it never joins another.
    i->num = 1;
    // Leaving here skips stacking, and the count of 1 set above overrides the requested number and
    // both bonuses: a gain of three insects adds one.
    p.bag.push_back(i);
    return;
  }
  if (!p.is_npc() && i->item_Type == item_type::god_item) {
    auto& progress = main_player().god_item_value_list;
    // One entry per id is kept, so gaining the same divine item again leaves its recorded progress
    // as it is.
    const bool known = std::any_of(progress.begin(), progress.end(), [&](const auto& entry) { return entry.id == i->id; });
    if (!known) progress.emplace_back(i->id);
    // The first divine item of a life makes the divine-item panel available.
    special_value& sp = world_state();
    // The list is searched by event id, while the entry is added by its extra_activaty id; the two
    // constants must go on naming the same activity.
    const bool offered =
        std::any_of(sp.extra_activaty_list.begin(), sp.extra_activaty_list.end(),
                    [](const event_acdata& a) { return a.event_id == ids::event::shenqi_yangcheng; });
    if (!offered) sp.add_extra_activaty(ids::extra_activaty::shenqi_yangcheng);
  }
  if (is_one_of(ids::item::fabao::jianyi_jianxin, *i)) {
    // The three sword hearts are linked: a new one replaces the one held.
    for (const ids::item_id form : ids::item::fabao::jianyi_jianxin) remove_item(p.bag, form.id, form.kind, 1);
  }
  // These kinds look for a stack of the same rank at once. The others first ask only whether any
  // stack of that id has a piece left.
  const bool ranked_stacks = i->item_Type == item_type::danyao ||
                             (i->item_Type == item_type::lingbao &&
                              (contains(team::guyin_list, i->id) || contains(team::duchong, i->id)));
  const bool stack_exists = ranked_stacks ? check_have_danyao_item(p.bag, i->id, i->item_Type, i->rank)
                                          : check_have_item(p.bag, i->id, i->item_Type, 1);
  if (stack_exists) {
    // Rank decides for every kind at this point: a blue piece gained while only a green stack is
    // held finds no match and gets a stack of its own.
    const auto same = std::find_if(p.bag.begin(), p.bag.end(), [&](const std::shared_ptr<item>& stack) {
      return is_stack_of(stack, i->id, i->item_Type) && stack->rank == i->rank;
    });
    if (same != p.bag.end()) {
      (*same)->num = add_clamped((*same)->num, i->num);
      return;
    }
  }
  p.bag.push_back(i);
  // The bag shares this object, so the price is cleared there too. A pill merged into an existing
  // stack leaves that stack's price alone.
  if (i->item_Type == item_type::danyao) i->price = 0;
}

// Only the first matching stack pays. With stacks of 2 and 5, removing 4 drops the first and
// leaves the second at 5, so callers should check the count beforehand.
void item::remove_item(list& l, int id, item_type kind, int num) {
  const item_type compared = catalogue_kind(kind);
  const auto found =
      std::find_if(l.begin(), l.end(), [&](const std::shared_ptr<item>& stack) { return is_stack_of(stack, id, compared); });
  if (found == l.end()) return;
  // This copy keeps the stack alive for the kind test below, since clearing the list may erase it
  // and invalidate the iterator.
  const std::shared_ptr<item> stack = *found;
  // Negating in 64 bits avoids the overflow that the smallest int would cause.
  stack->num = add_clamped(stack->num, clamp_to_int(-static_cast<std::int64_t>(num)));
  clear_bag_negavite_item(l);
  if (stack->item_Type != item_type::zhuangbei) return;
  // The piece comes off the one whose bag this is, once no piece of it is left there; a list that
  // is nobody's bag (a shop, a chest) undresses no one.
  running_life& life = live_game();
  // The owner is recognised by the address of the list, so a copy of a bag would match nobody.
  if (&life.main_player().bag == &l) {
    take_off_when_gone(life.main_player());
    return;
  }
  // The loop walks a copy of the partner list, so changes to the original while equipment comes
  // off cannot disturb it. The characters below are handled the same way.
  for (const auto& partner : std::vector(life.partner_list())) {
    if (&checked(partner).bag == &l) take_off_when_gone(*partner);
  }
  for (const auto& someone : std::vector(life.world_state().npcs)) {
    if (&checked(someone).bag == &l) take_off_when_gone(*someone);
  }
}

void item::take_off_when_gone(player& owner) {
  // -1 means that nothing is worn.
  if (owner.zhuangbei == -1) return;
  // The rank is not compared: any remaining piece with this id keeps the equipment on.
  if (check_have_item(owner.bag, owner.zhuangbei, item_type::zhuangbei, 1)) return;
  live_game().remove_zhuangbei(owner);
}

// Each stack is tested alone; two stacks of 3 do not satisfy a request for 5.
bool item::check_have_item(const list& l, int id, item_type kind, int num) {
  const item_type compared = catalogue_kind(kind);
  return std::any_of(l.begin(), l.end(), [&](const std::shared_ptr<item>& stack) {
    return is_stack_of(stack, id, compared) && stack->num >= num;
  });
}

bool item::check_have_danyao_item(const list& l, int id, item_type kind, item_rank rank) {
  const item_type compared = catalogue_kind(kind);
  return std::any_of(l.begin(), l.end(), [&](const std::shared_ptr<item>& stack) {
    return is_stack_of(stack, id, compared) && stack->rank == rank;
  });
}

std::shared_ptr<item> item::find_item(const list& l, int id, item_type kind, item_rank rank) {
  const auto found = std::find_if(l.begin(), l.end(), [&](const std::shared_ptr<item>& stack) {
    return is_stack_of(stack, id, kind) && (rank == item_rank::none || stack->rank == rank);
  });
  return found == l.end() ? nullptr : *found;
}

// Later stacks are not added: with 2 and then 5 pieces this gives 2, although check_have_item
// would accept a request for 5.
int item::get_item_num(const list& l, int id, item_type kind) {
  const std::shared_ptr<item> first = find_item(l, id, kind, item_rank::none);
  return first ? first->num : 0;
}

void item::clear_bag_negavite_item(list& l) {
  // Walking from the back means an erase only shifts entries that were already examined.
  for (std::size_t i = l.size(); i > 0; --i) {
    if (checked(l.at(i - 1)).num <= 0) l.erase(l.begin() + static_cast<std::ptrdiff_t>(i - 1));
  }
}

bool item::check_can_use(const player& c, const item& i) {
  if (!i.can_use) return false;
  switch (i.item_Type) {
    case item_type::gongfa:
      if (contains(no_limit_gongfa, i.id)) return true;
      // A nonzero gongfa_type marks a body-art book, whose small type must be among the arts the
      // character can study. For the rest, small types 0 to 4 need some of the matching element,
      // while 5 and 6 need it as the main one.
      if (i.gongfa_type != 0) return contains(c.can_study_body_art_skill, i.gongfa_small_type);
      switch (i.gongfa_small_type) {
        case 0: return c.gold != 0;
        case 1: return c.wood != 0;
        case 2: return c.water != 0;
        case 3: return c.fire != 0;
        case 4: return c.ground != 0;
        case 5: return c.get_main_element() == element::poison;
        case 6: return c.get_main_element() == element::wind;
        default: return false;
      }
    case item_type::danyao:
      // The counter belongs to the world, not to the character: 0, 1 and 2 allow the pill, and 3
      // refuses it to everyone.
      if (i.id == ids::item::danyao::bitian_dan.id) return world_state().bitiandan_timer < 3;
      if (i.id == ids::item::danyao::xisui_dan.id) return !c.has_deskill(ids::deskill::wushen);
      if (i.id == ids::item::danyao::bishui_dan.id) return !c.bishuidan;
      return true;
    case item_type::wupin:
      if (i.id == ids::item::wupin::huangzai_huashen.id) return c.id == 0;
      if (i.id == ids::item::wupin::jianyi_ling.id) return c.team.teamtype == team_type::none;
      return true;
    case item_type::zhuangbei: return !c.has_deskill(ids::deskill::buxi_bingge);
    case item_type::fire: return skill::Contains(c.skill, ids::skill::yuhuo_shu);
    default: return true;
  }
}

void item::add_item_to_team_shop(int id, item_type kind, int gongxian, int num) {
  std::shared_ptr<item> offered = get_item_list(kind).value().at(static_cast<std::size_t>(id));
  // A num of 0 or 1 leaves the count of the catalogue record. Each call appends an entry, without
  // merging duplicates.
  if (num > 1) offered->num = num;
  offered->gongxian = gongxian;
  world_state().team_shop_good_pool.push_back(offered);
}

}  // namespace game
