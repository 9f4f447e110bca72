#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.hpp"
#include "world/catalogue.hpp"
#include "world/checked.hpp"
#include "world/content_pack.hpp"
#include "world/ids/item.hpp"
#include "world/ids/npc.hpp"
#include "world/int_conversion.hpp"
#include "world/life_skill.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"
#include "world/time_tool.hpp"

// A character's season: an item maybe, a walk maybe, and one action of its list.
namespace game {

namespace {

// The actions of an action list.
enum action : int { cultivate = 0, pearls = 1, ordinary_line = 2, theft = 3, charm = 4, ghost = 5, sword_intent = 6 };

// The chance that a character who may wander does so in a season.
constexpr float wander_chance = 0.3f;
// Cultivation: the share of the trained value gained, the least and the most of a season.
constexpr float cultivate_share = 0.03f;
constexpr float yixin_share = 0.05f;
constexpr int least_gain = 3;
constexpr int most_gain = 30;
// The tears of a partner who wears the bitter-pearl charm pay more.
constexpr int pearls_paid = 2;
constexpr int pearls_forced = 4;

template <class T>
const T& pick(const std::vector<T>& list) {
  return list.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(list.size()))));
}

bool listed(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The name of a place as the pack's asset holds it, read without a copy of its own.
const std::string& place_name(int place) {
  return catalogue::kept<std::map<int, std::string>>(content::texts().map_name_textasset)->at(place);
}

// A line of a character's log: the date, then the pieces, written into the log's next line (the
// oldest line's own storage when an action line takes its place).
void write_dated_line(npc& n, bool is_action, std::initializer_list<std::string_view> pieces) {
  std::size_t length = 32;
  for (const std::string_view piece : pieces) length += piece.size();
  std::string& line = n.next_near_ac(is_action);
  line.reserve(length);
  time_tool::append_now_time(line);
  for (const std::string_view piece : pieces) line += piece;
}

// Whether a character would pick this stack for its own use.
bool picks_for_itself(const npc& n, const item& stack) {
  switch (stack.item_Type) {
    case item_type::fire:
    case item_type::god_item: return false;
    case item_type::zhuangbei: return stack.id != n.zhuangbei && !listed(npc::not_use_zhuangbei, stack.id);
    case item_type::lingbao: return !listed(npc::not_use_lingbao, stack.id);
    case item_type::gongfa: return !listed(npc::not_use_gongfa, stack.id);
    case item_type::wupin: return !listed(npc::not_use_wupin, stack.id);
    case item_type::danyao: return !listed(npc::not_use_danyao, stack.id);
    default: return true;
  }
}

// A realm's value that grows by a twentieth each season, and by one while that is nothing.
void grow_by_twentieth(int& value) {
  const int gain = truncate_to_int(static_cast<float>(value) * 0.05f);
  value = add_clamped(value, gain == 0 ? 1 : gain);
}

std::string cultivate_text(npc& n) {
  const jingjie& best = checked(n.find_max_rank_jingjie());
  const bool trains_power = n.strength > n.body_art;
  const int trained = trains_power ? n.strength : n.body_art;
  if (trained == best.get_jingjie_xianzhi() && best.rank <= 5) {
    n.change_jingjie(n.team.teamtype, best.rank + 1);
    return n._name() + "在这个季度突破自己的境界极限到达" + checked(n.find_max_rank_jingjie()).get_jingjie_name();
  }
  const float share = (n.id == ids::npc::yixin ? yixin_share : cultivate_share) * static_cast<float>(trained);
  const int gain = share > static_cast<float>(least_gain) ? std::min(truncate_to_int(share), most_gain) : least_gain;
  // The line tells what the season truly gave: the realm's cap may take part of the gain.
  const int before = trains_power ? n.strength : n.body_art;
  if (trains_power) {
    n.element_add(gain, n.get_main_element());
  } else {
    n.change_body_art(gain);
  }
  const int made = (trains_power ? n.strength : n.body_art) - before;
  return compose("{0}在这个季度{1}({2}+{3})",
                 {n._name(), trains_power ? "修炼自己的灵力" : "锻炼自己的身体", trains_power ? "灵力" : "体术",
                  std::to_string(made)});
}

std::string pearls_text(npc& n) {
  running_life& life = live_game();
  const bool forced = n.zhuangbei == ids::item::zhuangbei::kuzhu_fu.id;
  const int amount = forced ? pearls_forced : pearls_paid;
  if (forced) {
    life.update_small_tips(compose("你用一些残忍的手段使{0}哭泣出了些珍珠(好感-1,财富+{1})", {n._name(), std::to_string(amount)}),
                           small_tips_type::character, true);
    npc_tool::change_npc_heart_value(n, -1);
  } else {
    life.update_small_tips(compose("{0}自愿产出了一些珍珠给你(财富+{1})", {n._name(), std::to_string(amount)}),
                           small_tips_type::character, true);
  }
  life.main_player().change_money(amount);
  return compose("{0}在生产珍珠(财富+{1}{2})",
                 {n._name(), std::to_string(amount), forced ? ",因为苦珠符额外获得2财富" : ""});
}

// Who n may rob this season, each worth robbing.
std::vector<std::shared_ptr<player>> theft_candidates(npc& n) {
  running_life& life = live_game();
  const special_value& sp = life.world_state();
  player& main = life.main_player();
  std::vector<std::shared_ptr<player>> candidates;
  const auto consider = [&](const std::shared_ptr<player>& who) {
    if (&checked(who) != &n && life_skill::can_theft(*who)) candidates.push_back(who);
  };
  // Only read while the list is walked: nothing here adds or takes a character.
  const auto people_here = [&] {
    for (const auto& other : sp.npcs) {
      if (checked(other).now_place == n.now_place) consider(other);
    }
  };
  if (n.now_place != sp.now_place) {
    people_here();
    return candidates;
  }
  // 亦心 preys on a player gone astray before anyone else.
  if (n.id == ids::npc::yixin && !n.is_partner && main.justice < 0 && life_skill::can_theft(main)) {
    return {main.shared_from_this()};
  }
  if (!n.is_partner) {
    consider(main.shared_from_this());
    const std::vector<std::shared_ptr<npc>> partners = life.partner_list();
    for (const auto& partner : partners) consider(partner);
  }
  people_here();
  return candidates;
}

std::string theft_text(npc& n) {
  const std::vector<std::shared_ptr<player>> candidates = theft_candidates(n);
  if (candidates.empty()) return n._name() + "想要行窃却因为没有找到合适的目标放弃了";
  player& target = checked(pick(candidates));
  std::vector<std::shared_ptr<item>> stolen;
  std::vector<int> counts;
  int money = 0;
  if (!life_skill::theft(n, target, stolen, counts, money)) return n._name() + "想要对" + target._name() + "行窃却失败了";
  std::string list_text;
  for (std::size_t i = 0; i < stolen.size(); ++i) {
    item& stack = checked(stolen.at(i));
    list_text += compose("{0}{1}个 ", {stack._name(), std::to_string(counts.at(i))});
    stack.num -= counts.at(i);
  }
  // An emptied stack goes at once, so it never shadows a real stack of the same item.
  item::clear_bag_negavite_item(target.bag);
  return compose("{0}对{1}使用行窃成功并获得了{2}金钱和{3}",
                 {n._name(), target._name(), std::to_string(money), list_text});
}

std::string charm_text(npc& n) {
  const std::shared_ptr<jingjie> realm = n.find_jingjie(team_type::hehuan);
  if (!realm) return {};
  grow_by_twentieth(realm->meishu);
  return n._name() + "在这个季度修习增强自己的魅术";
}

std::string ghost_text(npc& n) {
  const std::shared_ptr<jingjie> realm = n.find_jingjie(team_type::wangui);
  // A full ghost array takes no more, and the season leaves no line.
  if (!realm || realm->nagui_list.size() >= npc_tool::max_nagui) return {};
  realm->nagui_list.push_back(npc_tool::creat_nagui());
  return n._name() + "进行招鬼成功收服了一只鬼";
}

std::string sword_intent_text(npc& n) {
  const std::shared_ptr<jingjie> realm = n.find_jingjie(team_type::jianyi);
  if (!realm) return {};
  // Raised directly: the season's insight knows no cap of the sword intent.
  grow_by_twentieth(realm->jianyi);
  return n._name() + "在这个季度感悟提升自己的剑意";
}

}  // namespace

void npc::write_near_ac(std::string line, bool is_action) { next_near_ac(is_action) = std::move(line); }

std::string& npc::next_near_ac(bool is_action) {
  if (is_action && near_ac_list.size() >= near_ac_keep) {
    // The oldest line goes and the new one comes last, in the oldest line's storage.
    std::string oldest = std::move(near_ac_list.front());
    near_ac_list.pop_front();
    std::string& last = near_ac_list.emplace_back(std::move(oldest));
    last.clear();
    return last;
  }
  return near_ac_list.emplace_back();
}

namespace {

constexpr std::size_t cache_line = 64;

void warm(const void* at) { __builtin_prefetch(at); }

template <class T>
void warm_object(const T* at) {
  const auto* bytes = reinterpret_cast<const char*>(at);
  for (std::size_t offset = 0; offset < sizeof(T); offset += cache_line) warm(bytes + offset);
}

}  // namespace

void npc::warm_for_turn(warm_step step) const {
  switch (step) {
    case warm_step::record: warm_object(this); break;
    case warm_step::arrays:
      warm(bag.data());
      warm(jingjie_list.data());
      warm(ac_pool.data());
      if (!near_ac_list.empty()) {
        warm(&near_ac_list.front());
        warm(&near_ac_list.back());
      }
      break;
    case warm_step::pointees:
      for (const auto& stack : bag) {
        if (stack) warm_object(stack.get());
      }
      for (const auto& realm : jingjie_list) {
        if (realm) warm(realm.get());
      }
      if (!near_ac_list.empty()) warm(near_ac_list.front().data());
      break;
  }
}

void npc::behaviour() {
  // Held for the whole turn: an item may end the character, which takes it out of its list.
  const std::shared_ptr<player> self = shared_from_this();
  use_item();
  move();
  if (ac_pool.empty()) return;
  int level = 0;
  bool any_ready = false;
  for (const npc_ac& a : ac_pool) {
    if (a.cd != 0) continue;
    level = any_ready ? std::max(level, a.run_level) : a.run_level;
    any_ready = true;
  }
  // One of the ready actions of the highest level, drawn by its place among them (as from a list
  // of them) without making that list; the cooldowns count down after the draw.
  const auto is_candidate = [level](const npc_ac& a) { return a.cd == 0 && a.run_level == level; };
  const auto candidates = static_cast<int>(std::count_if(ac_pool.begin(), ac_pool.end(), is_candidate));
  std::optional<std::size_t> chosen;
  if (candidates > 0) {
    int place = engine::random::range(0, candidates);
    for (std::size_t i = 0; i < ac_pool.size() && !chosen; ++i) {
      if (is_candidate(ac_pool.at(i)) && place-- == 0) chosen = i;
    }
  }
  for (npc_ac& a : ac_pool) {
    if (a.cd > 0) --a.cd;
  }
  if (!chosen) {
    npc_ac spare(cultivate, 0, 0);
    npc_tool::npc_behiviour(*this, spare);
  } else {
    npc_tool::npc_behiviour(*this, ac_pool.at(*chosen));
  }
}

void npc::use_item() {
  if (bag.empty()) return;
  // The places of the stacks the character would use, in a list kept from turn to turn: it is
  // read only before the item is used, so a turn that another turn's item starts cannot spoil it.
  thread_local std::vector<std::size_t> usable;
  usable.clear();
  for (std::size_t at = 0; at < bag.size(); ++at) {
    const item& i = checked(bag.at(at));
    if (item::check_can_use(*this, i) && i.num > 0 && picks_for_itself(*this, i)) usable.push_back(at);
  }
  if (usable.empty()) return;
  const std::shared_ptr<item> chosen = bag.at(pick(usable));
  live_game().use_item(*this, *chosen, 1);
  write_dated_line(*this, false, {" ", place_name(now_place), " ", _name(), "使用了", chosen->_name()});
  item::clear_bag_negavite_item(bag);
}

void npc::move() {
  if (!can_move || is_partner) return;
  if (engine::random::value() > wander_chance) return;
  const special_value& sp = world_state();
  const std::array<const std::vector<int>*, 9> maps = {&sp.zhongzhou_map, &sp.yuezhou_map, &sp.yunzhou_map,
                                                       &sp.xuanzhou_map, &sp.ningzhou_map, &sp.lanzhou_map,
                                                       &sp.qianzhou_map, &sp.qizhou_map, &sp.hongzhou_map};
  std::array<const std::vector<int>*, maps.size()> provinces{};
  std::size_t province_count = 0;
  bool elsewhere = false;
  for (const std::vector<int>* list : maps) {
    if (list->empty()) continue;
    provinces.at(province_count++) = list;
    elsewhere = elsewhere || std::any_of(list->begin(), list->end(), [this](int place) { return place != now_place; });
  }
  // With nowhere else to go the character stays where it is.
  if (!elsewhere) return;
  int place = now_place;
  while (place == now_place) {
    const std::vector<int>& province =
        *provinces.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(province_count))));
    place = pick(province);
  }
  now_place = place;
  write_dated_line(*this, false, {" ", _name(), "移动到了", place_name(place)});
}

void npc_tool::npc_behiviour(npc& n, npc_ac& a) {
  std::string text;
  switch (a.id) {
    case cultivate: text = cultivate_text(n); break;
    case pearls: text = pearls_text(n); break;
    case ordinary_line:
      if (!n.ordinary_ac_pool.empty()) text = pick(n.ordinary_ac_pool);
      break;
    case theft: text = theft_text(n); break;
    case charm: text = charm_text(n); break;
    case ghost: text = ghost_text(n); break;
    case sword_intent: text = sword_intent_text(n); break;
    default: break;
  }
  a.cd = add_clamped(a.cd, a.need_cd);
  if (text.empty()) return;
  write_dated_line(n, true, {" ", place_name(n.now_place), " ", text});
}

int npc_tool::sum_npc_count(const player& p) {
  float count = static_cast<float>(static_cast<long long>(p.strength) + p.body_art);
  switch (p.this_race) {
    case race::garuda:
    case race::dragon: count *= 1.5f; break;
    case race::asure:
    case race::god: count *= 1.75f; break;
    default: break;
  }
  count *= 1.0f + static_cast<float>(checked(p.find_max_rank_jingjie()).rank - 1) * 0.1f;
  if (p.now_god_item != -1) count *= 1.25f;
  if (p.zhuangbei != -1) count *= 1.1f;
  return truncate_to_int(count);
}

bool npc_tool::npc_fight_check(const player& attacker, const player& target) {
  return sum_npc_count(target) < sum_npc_count(attacker);
}

}  // namespace game
