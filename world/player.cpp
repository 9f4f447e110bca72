/*
 * Applies gains and losses to a character's realms, elements, body art, money and reputation. The
 * highest realm sets one cap, which limits both body art and the sum of the five elements kept in
 * strength. element_add picks the target, refreshes strength and may derive intelligence from it,
 * while set_element_value and random_other_element_value leave strength as it was until
 * get_strength runs. Notices and one-time events need a registered life, because live_game and
 * world_state throw without one.
 */
#include "world/player.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/course.hpp"
#include "world/element_tool.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/npc.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The distance of two ints without overflow.
std::int64_t distance(int a, int b) { return std::llabs(static_cast<std::int64_t>(a) - b); }

}  // namespace

// The realm step relies on make_shared: change_jingjie hands the realm a weak_from_this, which is
// empty unless a shared_ptr already owns the player.
std::shared_ptr<player> player::creat_player() {
  auto made = std::make_shared<player>();
  skill::add_skill(*made, ids::skill::lingli_chongji, 1);
  skill::add_skill(*made, ids::skill::tishu_daji, 1);
  made->change_jingjie(team_type::none, 1);
  return made;
}

std::string player::_name() const { return "<color=#0098b2>" + or_empty(name) + "</color>"; }

// Stores the text as given, so writing back what the getter returned would put colour tags inside
// the plain name.
void player::_name(std::string value) { name = std::move(value); }

// Decided by the object's run-time type, not by its id.
bool player::is_npc() const { return dynamic_cast<const npc*>(this) != nullptr; }

bool player::has_deskill(int trait) const { return contains(this_deskills, trait); }

bool player::has_combo(int combination) const { return contains(combo, combination); }

// Ranks only rise here: an equal or lower rank leaves an existing realm alone. A rise gives 20
// life once however many ranks it skips, and a newly added realm gives none.
void player::change_jingjie(team_type team_kind, int rank) {
  // The first rank-3 realm of the main player, on whatever ladder and whether or not it rises.
  if (rank == 3 && id == 0 && !is_npc()) {
    special_value& sp = world_state();
    // The flag lives in the world state, so the event is queued once even if a second ladder also
    // reaches rank 3.
    if (!sp.is_first_rank_3) {
      sp.is_first_rank_3 = true;
      sp.next_event.push_back(ids::event::first_rank_3);
    }
  }
  const std::shared_ptr<jingjie> found = find_jingjie(team_kind);
  if (!found) {
    jingjie_list.push_back(std::make_shared<jingjie>(team_kind, rank, weak_from_this()));
  } else if (found->rank < rank) {
    found->rank = rank;
    life = add_clamped(life, 20);
  }
}

// Takes rank steps off the realm and 20 life for each, so losing 2 ranks costs 40 life. The realm
// stays in the list, and without a matching realm life is untouched.
void player::remove_jingjie(team_type team_kind, int rank) {
  const std::shared_ptr<jingjie> found = find_jingjie(team_kind);
  if (!found) return;
  found->rank = add_clamped(found->rank, clamp_to_int(-static_cast<std::int64_t>(rank)));
  life = clamp_to_int(static_cast<std::int64_t>(life) - 20 * static_cast<std::int64_t>(rank));
}

std::shared_ptr<jingjie> player::find_jingjie(team_type type) const {
  // Shanhai members climb the common ladder.
  const team_type wanted = type == team_type::shanhai ? team_type::none : type;
  for (const auto& realm : jingjie_list) {
    if (checked(realm).type == wanted) return realm;
  }
  return nullptr;
}

// Needs at least one realm, since at(0) throws on an empty list. Equal ranks keep the earlier
// entry.
std::shared_ptr<jingjie> player::find_max_rank_jingjie() const {
  std::shared_ptr<jingjie> best = jingjie_list.at(0);
  for (const auto& realm : jingjie_list) {
    if (checked(realm).rank > checked(best).rank) best = realm;
  }
  return best;
}

// Unlike find_max_rank_jingjie this accepts an empty list, which yields the cap of rank 1.
int player::realm_cap() const {
  int top = 1;
  int cap = jingjie::xianzhi_of_rank(1);
  for (const auto& realm : jingjie_list) {
    if (checked(realm).rank > top) {
      top = realm->rank;
      cap = jingjie::xianzhi_of_rank(top);
    }
  }
  return cap;
}

void player::element_add(int value, element e) {
  // The main element may itself be poison or wind, so a physical gain can still end up split over
  // a pair.
  if (e == element::physical) e = get_main_element();
  const int cap = realm_cap();
  // The cap applies to the total, not to one element: with cap 100 and strength 95, a gain of 10
  // shrinks to 5.
  if (static_cast<std::int64_t>(strength) + value > cap) {
    value = clamp_to_int(static_cast<std::int64_t>(cap) - strength);
    if (id == 0) {
      live_game().update_small_tips(_name() + "已达到其境界极限了,突破前灵力无法再上升", small_tips_type::character,
                                      true);
    }
  }
  // This trait turns direct water and ground gains into wood. The water share of a wind gain is
  // not redirected.
  const bool wood_body = has_deskill(ids::deskill::muling_zhiti);
  switch (e) {
    case element::gold: gold = add_clamped(gold, value); break;
    case element::wood: wood = add_clamped(wood, value); break;
    case element::water: {
      int& target = wood_body ? wood : water;
      target = add_clamped(target, value);
      break;
    }
    case element::fire: fire = add_clamped(fire, value); break;
    case element::ground: {
      int& target = wood_body ? wood : ground;
      target = add_clamped(target, value);
      break;
    }
    case element::poison: add_to_pair(wood, gold, value); break;
    case element::wind: add_to_pair(wood, water, value); break;
    case element::physical: break;
  }
  // Must come before the next line, which reads the new strength: 210 gives intelligence 10.
  get_strength();
  if (has_deskill(ids::deskill::linghui)) intelligence = truncate_to_int(static_cast<float>(strength) * 0.05f);
}

// Wood takes the gain when the two are level, and the half of an odd rest that rounds down.
void player::add_to_pair(int& pair_wood, int& pair_other, int value) {
  // With wood 10 and the other at 4 the gap is 6. A gain of 4 only lifts the other to 8; a gain of
  // 9 levels both at 10, then splits the remaining 3 into 1 for wood and 2 for the other.
  const std::int64_t d = distance(pair_wood, pair_other);
  if (value < d) {
    int& smaller = pair_other < pair_wood ? pair_other : pair_wood;
    smaller = add_clamped(smaller, value);
    return;
  }
  // Both parameters are references into the character, so the larger value is copied before either
  // is overwritten.
  const int larger = std::max(pair_wood, pair_other);
  pair_wood = larger;
  pair_other = larger;
  const std::int64_t rest = static_cast<std::int64_t>(value) - d;
  const std::int64_t wood_share = rest / 2;
  pair_wood = clamp_to_int(pair_wood + wood_share);
  pair_other = clamp_to_int(pair_other + (rest - wood_share));
}

void player::get_strength() {
  strength = clamp_to_int(static_cast<std::int64_t>(gold) + wood + water + fire + ground);
}

void player::set_element_value(element e, int value) {
  switch (e) {
    case element::gold: gold = value; break;
    case element::wood: wood = value; break;
    case element::water: water = value; break;
    case element::fire: fire = value; break;
    case element::ground: ground = value; break;
    default: break;
  }
}

// Overwrites the elements other than e so that they add up to value. For gold and 30, draws of 10,
// 5, 8 and 3 leave 4 over, which goes to the last one: ground ends at 7.
void player::random_other_element_value(element e, int value) {
  if (value == 0) return;
  int remaining = value;
  int* last = nullptr;
  for (const auto& [kind, target] : {std::pair<element, int*>{element::gold, &gold}, {element::wood, &wood},
                                     {element::water, &water}, {element::fire, &fire}, {element::ground, &ground}}) {
    if (kind == e) continue;
    const int draw = engine::random::range(0, remaining);
    *target = draw;
    remaining -= draw;
    last = target;
  }
  // At least four of the five are always set, so `last` is never empty here.
  *last = add_clamped(*last, remaining);
}

// Each element is truncated separately before summing, so five elements of 3 at 0.5 become 1 each
// and strength is 5, not 7.
void player::strength_change_bili(float bili) {
  for (int* value : {&gold, &wood, &water, &fire, &ground}) {
    *value = truncate_to_int(static_cast<float>(*value) * bili);
  }
  get_strength();
}

// The highest positive element wins, and ties go to the earlier of water, gold, wood, ground,
// fire. The random candidate survives only when none is positive.
element player::get_main_element() const {
  // The draw happens whether or not it is needed, so the random sequence stays the original's.
  element candidate = element_tool::random_element();
  int best = std::max(water, 0);
  if (water > 0) candidate = element::water;
  for (const auto& [kind, value] : {std::pair<element, int>{element::gold, gold}, {element::wood, wood},
                                    {element::ground, ground}, {element::fire, fire}}) {
    if (value > best) {
      best = value;
      candidate = kind;
    }
  }
  // Two elements count as blended when they differ by less than a fifth of strength: at strength
  // 100, gold 40 and wood 30 give poison. Poison is tested before wind, so it wins when both fit.
  const int threshold = truncate_to_int(static_cast<float>(strength) * 0.2f);
  if ((candidate == element::gold || candidate == element::wood) && gold != 0 && wood != 0 &&
      distance(gold, wood) < threshold) {
    return element::poison;
  }
  if ((candidate == element::wood || candidate == element::water) && water != 0 && wood != 0 &&
      distance(water, wood) < threshold) {
    return element::wind;
  }
  return candidate;
}

void player::change_body_art(int value) {
  // The two traits weaken or cancel gains only; losses pass in full. A gain of 10 becomes 6 here.
  if (has_deskill(ids::deskill::jingu_chidun) && value > 0) value = truncate_to_int(static_cast<float>(value) * 0.65f);
  if (has_deskill(ids::deskill::jingmai_jinduan) && value > 0) value = 0;
  const int cap = realm_cap();
  if (static_cast<std::int64_t>(body_art) + value > cap) {
    body_art = cap;
    if (id == 0) {
      live_game().update_small_tips(_name() + "已达到其境界极限了,突破前体术无法再上升", small_tips_type::character,
                                      true);
    }
    return;
  }
  // Compares the body art from before this change. The flag keeps the herb event from being added
  // twice.
  if (id == 0 && has_deskill(ids::deskill::wushen) && body_art > 2500) {
    special_value& sp = world_state();
    if (!sp.is_wusheng_zhenguicaoyao) {
      event_acdata::add(sp.area_maps.at(3), "那有一个珍贵草药", ids::event::zhengui_caoyao, 15);
      sp.is_wusheng_zhenguicaoyao = true;
    }
  }
  body_art = add_clamped(body_art, value);
  if (has_deskill(ids::deskill::wuchi)) intelligence = truncate_to_int(static_cast<float>(body_art) * 0.05f);
}

// A charge larger than the purse leaves it negative: callers that must refuse use buy_item.
void player::change_money(int value) {
  money = clamp_to_int(std::min<std::int64_t>(static_cast<std::int64_t>(money) + value, max_money));
}

// A price equal to the purse is accepted and leaves 0; a refusal changes nothing.
bool player::buy_item(int m) {
  if (money < m) return false;
  money = clamp_to_int(std::min<std::int64_t>(static_cast<std::int64_t>(money) - m, max_money));
  return true;
}

void player::change_justice(int value) {
  // This combination reverses the sign before the limits below apply: justice 3 and a change of 5
  // give -2, which zhengdao then raises to 0.
  const std::int64_t change = has_combo(ids::combo::yizheng_yixie) ? -static_cast<std::int64_t>(value) : value;
  justice = clamp_to_int(justice + change);
  if (has_combo(ids::combo::xiedao) && justice > 0) justice = 0;
  if (has_combo(ids::combo::zhengdao) && justice < 0) justice = 0;
}

void player::change_reward_money(int value) {
  course::display_course(ids::course::xuanshang);
  if (team.teamtype == team_type::shanhai) {
    // The bureau's own men keep a clean name: a bounty costs them merit instead.
    if (value >= 0) team.shanhaisi_gongji = clamp_to_int(static_cast<std::int64_t>(team.shanhaisi_gongji) - value);
    return;
  }
  reward_money = add_clamped(reward_money, value);
  if (value > 0 && has_deskill(ids::deskill::liuluo_huangshi)) {
    reward_money = add_clamped(reward_money, 1);
    live_game().update_small_tips(color_tool::get_tips_string("#触发流落皇室效果#:悬赏+1"), small_tips_type::deskill,
                                    true);
  }
  if (reward_money < 0) reward_money = 0;
  // Comes last so that it also wipes the extra point from the trait above.
  if (has_combo(ids::combo::qingbai_zhishen)) reward_money = 0;
}

void player::change_intelligence(int value) {
  // With either trait intelligence is computed from strength or body art, so a direct change would
  // be overwritten at the next recalculation.
  if (has_deskill(ids::deskill::linghui) || has_deskill(ids::deskill::wuchi)) return;
  intelligence = add_clamped(intelligence, value);
}

// A positive value adds that kind, duplicates included; a negative one removes a single copy of
// its opposite, and zero does nothing. Additions to the main player are shared with partner 1 and
// spouses, removals are not.
void player::change_can_study_skill_pool(int value) {
  if (value > 0) {
    can_study_body_art_skill.push_back(value);
    if (id == 0) {
      for (const auto& partner : live_game().partner_list()) {
        npc& someone = checked(partner);
        if (someone.id == 1 || someone.is_wife) someone.can_study_body_art_skill.push_back(value);
      }
    }
  } else if (value < 0) {
    // Negated in 64 bits because the lowest int has no positive counterpart.
    const std::int64_t kind = -static_cast<std::int64_t>(value);
    const auto found = std::find_if(can_study_body_art_skill.begin(), can_study_body_art_skill.end(),
                                    [kind](int entry) { return entry == kind; });
    if (found != can_study_body_art_skill.end()) can_study_body_art_skill.erase(found);
  }
}

std::string player::return_body_art_skill_type() const {
  std::vector<std::string> words;
  for (int kind : can_study_body_art_skill) words.push_back(skill::get_body_art_skill_main_key(kind));
  return join(words, ",");
}

std::string player::get_race_string() const {
  switch (this_race) {
    case race::man: return "人类";
    case race::sprite: return "妖物";
    case race::doll: return "人偶";
    case race::fish_man: return "鲛人";
    case race::god: return "神族";
    case race::ghost: return "鬼";
    case race::asure: return "阿修罗";
    case race::corpse: return "尸族";
    case race::garuda: return "迦楼罗";
    case race::dragon: return "龙族";
  }
  // Reached only by a value outside the enum, since each named race returns above.
  return "未知";
}

std::string player::get_power_name() const {
  switch (this_race) {
    case race::sprite: return "妖力";
    case race::god: return "愿力";
    case race::ghost:
    case race::corpse: return "阴力";
    default: return "灵力";
  }
}

}  // namespace game
