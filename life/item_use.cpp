/*
 * Applies the effects of items used from a bag, and adds or takes away what a worn piece gives. A
 * use takes its pieces off the stack, fixes one realm scale from the item's rank and the user's
 * best realm, then runs the effect once per piece, branching on item type and then on item id. The
 * effects leave their message in the shared use_item_event_info, which is shown for the main
 * player and cleared at the end of each use that gets past the opening count check. Items that are
 * not consumed put their piece back during the effect. Skills and resistances of worn pieces come
 * from one table, read both when putting on and when taking off.
 */
#include "life/item_use.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/random.hpp"
#include "life/companions.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"
#include "world/buff_type.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/course.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"
#include "world/timing_event.hpp"

// Using an item of a bag: technique books, pills, spirit materials, goods, worn pieces, divine
// items and fires, each by its own table; and the bonuses that a worn piece gives while worn.
namespace game {

namespace item_use {

namespace {

int rank_of(const item& i) { return static_cast<int>(i.rank); }

// The rows of the technique books of the catalogue: the books of each row teach, in order, the
// skills from `first_skill` on (or the listed skills).
struct book_row {
  int first_book;
  // The position in this list is the book's offset from first_book, so inserting a skill in the
  // middle shifts what the later books of the row teach.
  std::vector<int> skills;
};

// The ranges of the rows must not overlap, because the lookup returns the first row that covers an
// id. Ids 10 and 11 are covered by no row: they are the books that raise zhaogui_level.
const std::vector<book_row>& book_rows() {
  static const std::vector<book_row> rows = {
      {0, {4, 5, 8, 9, 10, 11}}, {6, {17, 18, 19}},   {9, {32}},
      {12, {33}},                {13, {50, 51, 52, 53, 54}}, {18, {58, 59, 61}},
      {21, {63, 64, 65, 66, 67}}, {26, {73, 75, 77}}, {29, {80}},
      {30, {81}},
  };
  return rows;
}

// Each row holds an equipment id, the skills given while worn, and the resistances in the order
// gold, wood, water, fire, ground. The ruyi_zhu row, for instance, gives 0.2 wood and 0.4 ground.
// Equipment without a row can be worn but brings no bonus.
const std::vector<equipment_bonus>& bonus_rows() {
  static const std::vector<equipment_bonus> rows = {
      {ids::item::zhuangbei::hanshan_chui.id, {ids::skill::leiting_chui}, {}},
      {ids::item::zhuangbei::jiu_suoyi.id, {ids::skill::huochong, ids::skill::yinlei_jue}, {}},
      {ids::item::ruyi_zhu.id, {}, {0.0f, 0.2f, 0.0f, 0.0f, 0.4f}},
      {ids::item::zhuangbei::chiling_pao.id, {}, {0.0f, 0.0f, 0.2f, 0.4f, 0.0f}},
      {ids::item::zhuangbei::benyuan_zhenxin_jia.id, {}, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
      {ids::item::zhuangbei::longyuan_zhenhai_jia.id, {}, {0.0f, 0.0f, 0.2f, 0.3f, 0.0f}},
      {ids::item::zhuangbei::tianqing_buran_yi.id, {}, {0.05f, 0.05f, 0.05f, 0.05f, 0.05f}},
  };
  return rows;
}

}  // namespace

// A user without a realm counts as realm rank 1. The factor is 1 when item and realm ranks are
// equal and moves by 0.2 for each rank between them. An item of rank 3 used at realm rank 2 gives
// l = 1.2, so l2 is 2 (from 2.4) and l4 is 4 (from 4.8). Each figure is truncated on its own, so
// l2 + l4 can be less than six times l.
realm_scale realm_scale::of(const item& i, const player& user) {
  const auto best = user.find_max_rank_jingjie();
  const int realm_rank = best ? best->rank : 1;
  realm_scale s;
  s.l = 1.0f + 0.2f * static_cast<float>(rank_of(i) - realm_rank);
  s.l2 = truncate_to_int(s.l * 2.0f);
  s.l4 = truncate_to_int(s.l * 4.0f);
  s.l5 = truncate_to_int(s.l * 5.0f);
  s.l25 = truncate_to_int(s.l * 25.0f);
  s.l30 = truncate_to_int(s.l * 30.0f);
  s.l100 = truncate_to_int(s.l * 100.0f);
  return s;
}

int realm_scale::times(int value) const { return truncate_to_int(l * static_cast<float>(value)); }

// From first_extra_body_art_id on, a book's id is itself the skill id. Below that the rows decide:
// book 7 has offset 1 in the row that starts at 6, and so teaches skill 18. An id in no row yields
// an empty optional, and the caller then teaches nothing.
std::optional<int> book_skill(int book_id) {
  if (book_id >= skill::first_extra_body_art_id) return book_id;
  for (const book_row& row : book_rows()) {
    const int index = book_id - row.first_book;
    if (index >= 0 && index < static_cast<int>(row.skills.size())) return row.skills.at(static_cast<std::size_t>(index));
  }
  return std::nullopt;
}

// The pointer refers to the static table, so it stays valid and must not be freed. Null means that
// the piece gives no bonus, which both callers test for.
const equipment_bonus* bonus_of(int equipment_id) {
  for (const equipment_bonus& row : bonus_rows()) {
    if (row.id == equipment_id) return &row;
  }
  return nullptr;
}

}  // namespace item_use

namespace {

// The books that raise the ghost-calling level instead of teaching a skill, and the level each gives.
constexpr int zhaogui_book_2 = 10;
constexpr int zhaogui_book_3 = 11;
// The book whose reader may also forge its weapon: the recipe's catalogue index, of kind zhuangbei.
constexpr int recipe_book = 29;
constexpr int recipe_book_item = 25;

// The standard use text's note of the realm scale.
std::string scale_note(const item_use::realm_scale& s) {
  // The factor is shown as a percentage, so l = 1.2 reads as 120.
  return "(,灵力和体术提升受到境界影响—获得" + f0_text(s.l * 100.0f) + "%效果)";
}

// l times a, times b, in the order the figures are written.
int scaled(const item_use::realm_scale& s, int a, int b) {
  // Truncation happens once, on the full product: with l = 1.2, a = 3 and b = 3 the result is 10,
  // from 10.8. Truncating l times a first would give 9.
  return truncate_to_int(s.l * static_cast<float>(a) * static_cast<float>(b));
}

// Returns a reference so that the same mapping serves adding and subtracting. The indexes must
// follow the column order of the bonus table; every index from 4 up lands on ground.
float& resistance(player& p, std::size_t index) {
  switch (index) {
    case 0: return p.gold_defense;
    case 1: return p.wood_defense;
    case 2: return p.water_defense;
    case 3: return p.fire_defense;
    default: return p.ground_defense;
  }
}

bool knows(const player& p, int skill_id) { return skill::Contains(p.skill, skill_id); }

}  // namespace

// Returns the message instead of storing it, and gives the same message whether or not anything
// new was learned.
std::string game_base_ui::studio_skill(const item& i, player& pl) {
  const bool main = !pl.is_npc();
  if (i.id == zhaogui_book_2 || i.id == zhaogui_book_3) {
    const int level = i.id == zhaogui_book_2 ? 2 : 3;
    // The level is only ever raised here: reading the level 2 book after the level 3 one changes
    // nothing.
    if (pl.team.zhaogui_level < level) pl.team.zhaogui_level = level;
  } else if (const auto taught = item_use::book_skill(i.id)) {
    // A book of the extra body art range is skipped when its skill is already known. The table
    // books go to add_skill on every reading.
    if (!(i.id >= skill::first_extra_body_art_id && knows(pl, *taught))) skill::add_skill(pl, *taught, 1);
    if (i.id == recipe_book && main) {
      // The recipe goes into the shared world state, so only the main player's reading adds it;
      // other readers get just the skill.
      checked(sp).creat_item_pool.push_back({recipe_book_item, static_cast<int>(item_type::zhuangbei)});
    }
  }
  return pl._name() + "成功学习了《" + i._name() + "》";
}

// Does not undo the bonuses of a piece already worn, so the caller has to run remove_zhuangbei
// first, as use_once does. Otherwise the old resistances would stay, with no record left of which
// piece gave them.
void game_base_ui::add_zhuangbei(player& pl, int zhuangbei) {
  pl.zhuangbei = zhuangbei;
  const item_use::equipment_bonus* bonus = item_use::bonus_of(zhuangbei);
  if (!bonus) return;
  for (const int s : bonus->skills) skill::add_skill(pl, s, 1);
  for (std::size_t e = 0; e < bonus->resistances.size(); ++e) resistance(pl, e) += bonus->resistances.at(e);
}

// Looks up the bonus through the slot, so the slot may be reset to -1 only after the subtraction.
// The amounts come from the same rows that add_zhuangbei used; changing a row while a piece is
// worn would leave a difference behind.
void game_base_ui::remove_zhuangbei(player& target) {
  if (const item_use::equipment_bonus* bonus = item_use::bonus_of(target.zhuangbei)) {
    for (const int s : bonus->skills) skill::remove_skill(target.skill, s);
    for (std::size_t e = 0; e < bonus->resistances.size(); ++e) resistance(target, e) -= bonus->resistances.at(e);
  }
  target.zhuangbei = -1;
}

bool game_base_ui::is_partner(const player& user) const {
  // Compares addresses, not ids, since a world character may carry the same id as a partner.
  return std::any_of(partners.begin(), partners.end(), [&](const std::shared_ptr<npc>& n) { return n.get() == &user; });
}

// Callers set their message before calling, because the main player's branch appends to it. A
// character who is neither the main player nor a partner is left unchanged here.
void game_base_ui::die_of_item(player& user) {
  if (!user.is_npc()) {
    // One death routine for the call: a second deadly piece of the same use only says so again.
    if (!item_death_started_) dead_ie();
    item_death_started_ = true;
    use_item_event_info += "(你死亡了,五秒后返回)";
    return;
  }
  // Only a partner leaves the party: a world character of the same id is no partner.
  if (is_partner(user)) partner_tool::remove_partner(user.id);
}

// Runs once per pill. Cases that leave the message empty get the general use text from use_item.
// Not every amount is scaled: justice, the bitian_dan life, the meixin count and the huadu_dan
// relief follow the rank alone.
void game_base_ui::use_danyao(player& user, const item& i, const item_use::realm_scale& s) {
  namespace pill = ids::item::danyao;
  const int rank = static_cast<int>(i.rank);
  switch (i.id) {
    case pill::juling_dan.id:
    case pill::ningyuan_dan.id:
    case pill::peiyuan_san.id:
    case pill::dahuan_dan.id: user.element_add(s.times(i.danyao_value()), element::physical); break;
    case pill::chiyan_dan.id:
      user.element_add(scaled(s, rank, 3), element::fire);
      user.element_add(scaled(s, rank, 2), element::wood);
      break;
    case pill::duangu_dan.id: user.change_body_art(scaled(s, rank, 3)); break;
    case pill::jinsui_dan.id: user.element_add(scaled(s, rank, 8), element::gold); break;
    case pill::yirong_dan.id:
      // Passes the whole present bounty with its sign turned, so that the change cancels it. It is
      // widened before negation because the lowest int has no positive counterpart.
      user.change_reward_money(clamp_to_int(-static_cast<std::int64_t>(user.reward_money)));
      // The hunters waiting in the queue are after the main player, not after whoever eats it.
      if (!user.is_npc()) remove_event(ids::event::xuanshang_zhuibu);
      break;
    case pill::qingxin_dan.id: user.change_justice(clamp_to_int(static_cast<std::int64_t>(rank) * 3)); break;
    case pill::longyan_dan.id:
      user.element_add(scaled(s, rank, 4), element::fire);
      skill::add_skill(user, ids::skill::longyan_shu, 1);
      break;
    case pill::bitian_dan.id: {
      special_value& world = checked(sp);
      world.bitiandan_timer = add_clamped(world.bitiandan_timer, 1);
      // The counter is shared by everyone who eats this pill and goes up first, so only uses that
      // leave it at 2 or less add life. Starting from 0, three pills of rank 3 add 6, not 9.
      if (world.bitiandan_timer <= 2) world.bitiandan_add_life = add_clamped(world.bitiandan_add_life, rank);
      break;
    }
    case pill::xisui_dan.id: {
      // The body art and the five elements are shuffled into six parts of their old sum and more.
      std::int64_t rest = static_cast<std::int64_t>(user.body_art) + user.strength + 2 * static_cast<std::int64_t>(rank);
      std::array<int, 6> parts{};
      for (std::size_t k = 0; k < 5; ++k) {
        // Each of the first five parts is drawn within what is left and the sixth takes the
        // remainder, so the total is kept. Body art 10, strength 40 and rank 3 give 56 to share
        // out. If nothing is left, or the sum is negative, the five parts are 0 and the last one
        // carries the rest.
        const int bound = clamp_to_int(rest);
        const int part = bound <= 0 ? 0 : engine::random::range(0, add_clamped(bound, 1));
        parts.at(k) = part;
        rest -= part;
      }
      parts.at(5) = clamp_to_int(rest);
      user.body_art = parts.at(0);
      user.gold = parts.at(1);
      user.water = parts.at(2);
      user.ground = parts.at(3);
      user.wood = parts.at(4);
      user.fire = parts.at(5);
      // The elements were written directly, not through element_add, so get_strength is called
      // once all of them are in place.
      user.get_strength();
      break;
    }
    case pill::baicao_huichun_dan.id:
      std::erase_if(user.buff_list, [](const std::shared_ptr<buff>& b) { return checked(b).buff_Type == buff_type::pain; });
      break;
    case pill::niepan_dan.id:
      user.element_add(scaled(s, rank, 13), element::fire);
      skill::add_skill(user, ids::skill::niepan_zhiqu, 1);
      break;
    case pill::huming_dan.id: skill::add_skill(user, ids::skill::daxuedan, 1); break;
    case pill::meixin_dan.id:
      // Rank sets the number of add_buff calls: a rank 4 pill makes four.
      for (int k = 0; k < rank; ++k) user.add_buff(ids::buff::meixin, 0, 0);
      break;
    case pill::bishui_dan.id:
      // The resistance is granted once per character. A repeated pill is still spent, and neither
      // raises water_defense nor costs heart value again.
      if (user.bishuidan) break;
      user.bishuidan = true;
      user.water_defense += 0.1f;
      use_item_event_info = user._name() + "服用了" + i._name() + ",习得避水术,水属性抗性+10%";
      // 靖瑶 dislikes it: the partner of that id, never a world character that shares the id.
      if (user.id == ids::partner::jingyao && is_partner(user)) {
        // The reference cast would throw if the object were not an npc. The is_partner test before
        // it has just found this very object among the npc pointers, so it must stay in front.
        npc_tool::change_npc_heart_value(dynamic_cast<npc&>(user), -2);
      }
      break;
    // use_once has already counted this pill if its rank is 4 or less. With a count of 5, a rank 3
    // pill goes to 6 and then to 3, a net relief of 2. The count stops at 0.
    case pill::huadu_dan.id: user.eat_danyao_num = std::max(0, add_clamped(user.eat_danyao_num, -rank)); break;
    default: break;
  }
}

// Runs once per piece. Messages are assigned rather than appended, so when several pieces are used
// together the text of the last one remains.
void game_base_ui::use_lingbao(player& user, const item& i, const item_use::realm_scale& s) {
  namespace material = ids::item::lingbao;
  const bool main = !user.is_npc();
  const std::string n = user._name();
  switch (i.id) {
    case material::qingling_cao.id: user.element_add(s.l5, element::physical); break;
    case ids::item::fenghuang_gu.id:
      // Failure costs fixed amounts, while the success gains follow the realm scale. The figures
      // written in the success text are those for a scale of 1.
      if (user.strength < 30) {
        use_item_event_info = n + "尝试用" + n + "的炁去缠绕凤凰骨," + n + "失败了,一只巨大的凤凰幻象向" + n + "冲来" + n +
                              "受了重伤(灵力-5,体术-2)";
        user.change_body_art(-2);
        user.element_add(-5, element::physical);
      } else {
        use_item_event_info = n + "尝试用" + n + "的炁去缠绕凤凰骨,凤凰骨上面残留的炁被" + n + "激活包裹着" + n + ",让" +
                              n + "充满了力量。(火炁+30,体术+5)";
        user.element_add(s.l30, element::fire);
        user.change_body_art(s.l5);
        // Read after the fire has been added, so a user whose main element becomes fire through
        // this very gain also gets the extra line.
        if (user.get_main_element() == element::fire) {
          use_item_event_info += "你觉得自己的身体脱胎换骨,全身充盈了仿佛用不完的火炁。";
        }
        if (main) player_data::save_achievement(ids::achievement::fenghuang_gu);
      }
      break;
    case material::shui_lingshi.id:
      // The affinity is tested before the stone's own gain, so this stone cannot earn its own
      // bonus. At l = 1 a water user gets 2 + 4 = 6 and others get 4.
      if (user.get_main_element() == element::water) user.element_add(s.l2, element::water);
      user.element_add(s.l4, element::water);
      break;
    case material::jiaoren_linpian.id:
      skill::add_skill(user, ids::skill::xuegu, 1);
      if (main) player_data::save_achievement(ids::achievement::jiaoren_linpian);
      break;
    case ids::item::liyang_neidan.id:
      // Either threshold is enough to survive: strength 200 with no fire at all, or fire 100 with
      // low strength. Death needs both to fall short.
      if (user.strength < 200 && user.fire < 100) {
        use_item_event_info = n + "尝试服用" + i._name() + "却禁受不住巨大的火炁当场爆体而亡";
        die_of_item(user);
      } else {
        use_item_event_info = n + "尝试服用" + i._name() + "成功了,服用后的" + n + "感觉体内火炁大涨,全身都散发出了红光来。(火炁+100)";
        user.element_add(s.l100, element::fire);
        if (main) player_data::save_achievement(ids::achievement::liyang_neidan);
      }
      break;
    case ids::item::jiao_zhu.id: user.element_add(s.l25, element::water); break;
    case material::qianjie_shi.id: user.element_add(s.l100, element::wood); break;
    case material::fengyao_shi.id:
      // Only a user whose main element is already poison survives. The gain is a fixed 4, outside
      // the realm scale, and the achievement belongs to the main player's death, not to the
      // success.
      if (user.get_main_element() == element::poison) {
        user.element_add(4, element::poison);
        if (const auto known = skill::get_player_skill_by_id(user, ids::skill::tianqing_buran)) known->add_exp(1, user);
      } else {
        use_item_event_info = n + "尝试服用" + i._name() + "却禁受不住剧毒当场死去";
        die_of_item(user);
        if (main) player_data::save_achievement(ids::achievement::fengyao_shi);
      }
      break;
    case material::jin_lingshi.id:
    case material::mu_lingshi.id:
    case material::huo_lingshi.id:
    case material::tu_lingshi.id: {
      static constexpr std::array stones = {element::gold, element::wood, element::fire, element::ground};
      // The id difference is the index, so the four ids must be consecutive in the order gold,
      // wood, fire, ground. An id outside that run would make at() throw.
      const element e = stones.at(static_cast<std::size_t>(i.id - material::jin_lingshi.id));
      if (user.get_main_element() == e) user.element_add(s.l2, e);
      user.element_add(s.l4, e);
      break;
    }
    default: break;
  }
}

// Returns false only when the use is refused as a whole, which stops the loop in use_item and
// skips the message and the callback. All other cases return true, including those that give the
// piece back or merely show a tip.
bool game_base_ui::use_wupin(player& user, item& i, int num) {
  namespace good = ids::item::wupin;
  const bool main = !user.is_npc();
  special_value& world = checked(sp);
  switch (i.id) {
    case good::fengu_ling.id:
      if (user.team.teamtype == team_type::none) {
        // Being barred is not a refusal: the token is spent and only the tip tells why nothing
        // happened.
        const auto& barred = world.cant_add_team_pool;
        if (std::find(barred.begin(), barred.end(), team_type::fengu) != barred.end()) {
          update_small_tips("使用失败,你因为某些原因无法加入焚谷教", small_tips_type::item, true);
        } else {
          user.change_team(team_type::fengu);
        }
      } else if (user.team.teamtype == team_type::fengu) {
        // Rank 6 is the highest a token can give. With several tokens used by someone without a
        // sect, the first joins and the following ones each raise the rank by one.
        if (user.team.rank < 6) {
          user.team.change_rank(1);
        } else {
          update_small_tips("你不能使用令牌提升你的地位了。", small_tips_type::item, true);
        }
      } else {
        update_small_tips("你已经有门派了,不能再加入焚谷教了。", small_tips_type::item, true);
        // use_item took all num pieces off before the loop, so a refusal returns all of them at
        // once. The sect cannot turn into a foreign one during the loop, so this happens on the
        // first piece or not at all.
        i.num = add_clamped(i.num, num);
        return false;
      }
      break;
    case good::danshu_canjuan.id:
      // Gives back the piece taken for this round, so reading does not consume the book. The other
      // reusable items do the same.
      i.num = add_clamped(i.num, 1);
      on_open_danshucanjuan.run();
      break;
    case good::miyao_jing.id: {
      auto& pool = world.hehuan_caiyinbuyang_pool;
      // The pool is optional and is created on first need. The search keeps 4 from being entered
      // twice.
      if (!pool) pool.emplace();
      if (std::find(pool->begin(), pool->end(), 4) == pool->end()) pool->push_back(4);
      world.is_use_miyaojing = true;
      break;
    }
    case good::shanhai_gongji_da.id: user.team.change_shanhaisi_gongji(10); break;
    case good::shanhai_gongji_xiao.id: user.team.change_shanhaisi_gongji(5); break;
    case good::xiang_lu.id:
      user.element_add(50, element::physical);
      // Queues 25 separate events, one for each value from 1 to 25, and each further piece queues
      // another 25.
      for (int years = 1; years <= 25; ++years) {
        world.timing_list.push_back(std::make_shared<timing_event>(ids::event::xianglu_laike, years));
      }
      break;
    case good::guizu_tujian.id:
      i.num = add_clamped(i.num, 1);
      if (main) on_open_guizutujian.run();
      break;
    case good::zhaohun_fan.id: world.zhaogui_max_num = add_clamped(world.zhaogui_max_num, 2); break;
    case good::xuantie_jianpei.id: {
      // A character without a realm of the sword sect has no sword intent to hold it with.
      const auto sword = user.find_jingjie(team_type::jianyi);
      // Sword intent of at least 301 and body art of at least 101 are both needed. The null test
      // must come first, since the other branch writes through the same realm.
      if (!sword || sword->jianyi < 301 || user.body_art < 101) {
        use_item_event_info = "恐怖的剑意从你身上发散而出,然而脆弱的意志和躯体在顷刻间崩塌。你坠入了无底的深渊。";
        if (main) {
          // Shares the flag with die_of_item, so dead_ie runs at most once per use, but leaves out
          // the line that die_of_item would append.
          if (!item_death_started_) dead_ie();
          item_death_started_ = true;
        } else {
          die_of_item(user);
        }
      } else {
        use_item_event_info =
            "你大彻大悟,悟透了剑道的真理,剑意冲天而起。身体不在是你剑意的桎梏,你已步入了玄之又玄的境界。(剑意+100,体术+10,战斗中处于先手)";
        user.change_body_art(10);
        sword->jianyi = add_clamped(sword->jianyi, 100);
        skill::add_skill(user, ids::skill::feilei, 1);
      }
      break;
    }
    case good::huangzai_huashen.id: release_huangzai(user); break;
    case good::yugu_bailu.id:
      i.num = add_clamped(i.num, 1);
      estimate_gu_food();
      break;
    default: break;
  }
  return true;
}

// World characters die only if they are at the current place, partners wherever they are; in both
// groups a best realm of rank 5 or less, or no realm, is fatal. The bounty falls on the user, the
// loss of realm on the main player.
void game_base_ui::release_huangzai(player& user) {
  special_value& world = checked(sp);
  user.change_reward_money(100);
  const auto low_realm = [](const player& c) {
    const auto best = c.find_max_rank_jingjie();
    return !best || best->rank <= 5;
  };
  std::vector<std::shared_ptr<npc>> eaten;
  // Walks a copy and only collects the victims; the real list is changed afterwards. The shared
  // pointers in eaten and lost keep the dead alive until forget_dead_character has run on them.
  for (const auto& n : std::vector(world.npcs)) {
    if (checked(n).now_place == world.now_place && low_realm(*n)) {
      update_small_tips(n->_name() + "因为你释放蝗灾化身而亡", small_tips_type::character, true);
      eaten.push_back(n);
    }
  }
  std::erase_if(world.npcs, [&](const std::shared_ptr<npc>& n) {
    return std::find(eaten.begin(), eaten.end(), n) != eaten.end();
  });
  std::vector<std::shared_ptr<npc>> lost;
  for (const auto& partner : std::vector(partners)) {
    if (low_realm(checked(partner))) {
      update_small_tips(partner->_name() + "因为你释放蝗灾化身而亡", small_tips_type::character, true);
      lost.push_back(partner);
    }
  }
  for (const auto& partner : lost) partner_tool::remove_partner(partner->id);
  for (const auto& dead : eaten) forget_dead_character(*dead);
  for (const auto& dead : lost) forget_dead_character(*dead);
  // The new partner joins only after the sweep, so the sweep over partners cannot take it.
  welcome_partner(ids::partner::huangzai_huashen);
  use_item_event_info =
      "你启动万象匣决定释放蝗灾化身—诜羽,在释放的瞬间无数蝗虫冲天而起将周围的生灵蚕食殆尽。同时你也知道此举应该会立马被山海司天象部知悉。果然你顿时感觉身上的龙脉诅咒在逐步加重,在你快要死于龙脉诅咒时一只手搭上了你的身体替你分担了部分龙脉诅咒,但你还是受到了龙脉诅咒的部分侵蚀。(获得伙伴蝗灾化身—诜羽,悬赏+100,所有修为降低一级)";
  user.remove_buff(ids::buff::zainan_hufu);
  if (!world.area_maps.empty()) event_acdata::remove(world.area_maps.at(0), "", ids::event::huangzai_zhuizong);
  player& hero = main_player();
  // Iterates over a copy because remove_jingjie works on the hero's own realms during the loop. A
  // realm of rank 1 is left as it is.
  for (const auto& realm : std::vector(hero.jingjie_list)) {
    if (checked(realm).rank >= 2) hero.remove_jingjie(realm->type, 1);
  }
  hero.element_add(0, element::physical);
}

// Uses the same worth as the feeding in remove_duwu: the last digits of the element codes, times
// rank, one rank higher with xueji_fansheng. Codes 12 and 23 at rank 2 make 5 * 2 = 10 a unit, so
// four units give 40; against a need of 15 the book reports 2 seasons. Feeding eats whole units
// per insect, so the real supply may run out sooner.
void game_base_ui::estimate_gu_food() {
  const player& hero = main_player();
  const bool one_more = knows(hero, ids::skill::xueji_fansheng);
  std::int64_t food = 0;
  std::int64_t need = 0;
  for (const auto& stack : hero.bag) {
    const item& held = checked(stack);
    if (held.item_Type == item_type::lingbao &&
        std::find(team::duchong.begin(), team::duchong.end(), held.id) != team::duchong.end()) {
      std::int64_t amount = 0;
      for (const int code : held.element_value) amount += code % 10;
      food += amount * (static_cast<std::int64_t>(held.rank) + (one_more ? 1 : 0)) * held.num;
    } else if (held.item_Type == item_type::poisonous_insects) {
      need += static_cast<std::int64_t>(held.eat_insect_num) * static_cast<std::int64_t>(held.rank);
    }
  }
  // With no insect to feed there is nothing to divide by: the book says so instead.
  const std::string text = need > 0
                               ? compose("你研读《御蛊百录》估算出自己身上的毒物还够蛊虫维持{0}季有余",
                                         {std::to_string(food / need)})
                               : std::string("你研读《御蛊百录》,发现身上并没有需要喂养的蛊虫。");
  main_manager::global_info(text, 0, 0);
}

// Handles one piece; num is passed on only so that a refusal can return the whole amount.
bool game_base_ui::use_once(player& user, item& i, int num, const item_use::realm_scale& s) {
  switch (i.item_Type) {
    case item_type::gongfa: use_item_event_info = studio_skill(i, user); break;
    case item_type::danyao:
      course::display_course(ids::course::danyao);
      // Only pills up to rank 4 count towards eat_danyao_num, and they are counted before their
      // effect runs.
      if (static_cast<int>(i.rank) <= 4) user.eat_danyao_num = add_clamped(user.eat_danyao_num, 1);
      use_danyao(user, i, s);
      break;
    case item_type::lingbao: use_lingbao(user, i, s); break;
    case item_type::wupin: return use_wupin(user, i, num);
    case item_type::zhuangbei:
      // A worn piece stays in the bag, so its count is restored. Wearing the same piece again
      // changes nothing, which keeps its bonuses from being added twice.
      i.num = add_clamped(i.num, 1);
      if (user.zhuangbei != i.id) {
        if (user.zhuangbei != -1) remove_zhuangbei(user);
        add_zhuangbei(user, i.id);
      }
      break;
    case item_type::god_item:
      i.num = add_clamped(i.num, 1);
      user.now_god_item = i.id;
      use_item_event_info = "装备" + i._name() + "成功";
      break;
    case item_type::fire: {
      const auto furnace = user.find_jingjie(team_type::fengu);
      if (!furnace) {
        // Only a realm of the fengu sect holds flames: the fire stays in the bag.
        i.num = add_clamped(i.num, 1);
        break;
      }
      auto& fires = furnace->fires;
      // A flame already held is not added a second time, yet its piece is spent.
      if (std::find(fires.begin(), fires.end(), i.id) != fires.end()) break;
      const int room = skill::get_skill_level(user.skill, ids::skill::yuhuo_shu);
      // The skill level is the number of places. When they are full the oldest flame, at the
      // front, makes room: with two places, a and b become b and c. The empty test comes first, so
      // even at level 0 one flame can be held.
      if (!fires.empty() && static_cast<std::int64_t>(fires.size()) >= room) fires.erase(fires.begin());
      fires.push_back(i.id);
      break;
    }
    default: break;
  }
  return true;
}

// Pieces leave the stack first, then the effects run, then the main player's message, bag and
// callback are dealt with. A count below 1 on either side ends the call before anything is
// touched.
void game_base_ui::use_item(player& user, item& i, int num) {
  if (i.num < 1 || num < 1) return;
  // Never more uses than pieces: a count beyond the stack would be uses for nothing.
  num = std::min(num, i.num);
  // The stack may leave the bag below: it is kept alive to the end of the use.
  const auto held = std::find_if(user.bag.begin(), user.bag.end(),
                                 [&](const std::shared_ptr<item>& stack) { return stack.get() == &i; });
  const std::shared_ptr<item> keep = held == user.bag.end() ? nullptr : *held;
  // Taken off before the loop because the effects correct the count themselves, adding one per
  // round or num on a refusal.
  i.num = add_clamped(i.num, clamp_to_int(-static_cast<std::int64_t>(num)));
  // Computed once for the whole use, so a change of realm caused by one piece does not alter the
  // yield of the next.
  const item_use::realm_scale s = item_use::realm_scale::of(i, user);
  course::display_course(ids::course::wupin);
  const bool main = !user.is_npc();
  item_death_started_ = false;
  bool refused = false;
  for (int k = 0; k < num && !refused; ++k) refused = !use_once(user, i, num, s);
  if (!refused && main) {
    // The general text is only a fallback for effects that left no message of their own; the
    // repeat count is part of it and is not added to theirs.
    if (use_item_event_info.empty()) {
      const std::string n = user._name();
      if (i.item_Type == item_type::zhuangbei) {
        use_item_event_info = n + "装备了" + i._name();
      } else {
        if (i.item_Type == item_type::danyao) {
          use_item_event_info = n + "使用了" + i.get_rank_name() + i._name() + i.replace_danyao_info();
        } else {
          use_item_event_info = n + "使用了" + i._name() + or_empty(i.use_info);
        }
        if (num >= 2) use_item_event_info += compose("(—生效{0}次)", {std::to_string(num)});
      }
    }
    if (i.item_Type != item_type::zhuangbei) use_item_event_info += scale_note(s);
    // Matches the stack by address, so another stack of the same item stays. From here on the item
    // lives through keep, which the callback and the end of the call may still rely on.
    if (i.num < 1) std::erase_if(user.bag, [&](const std::shared_ptr<item>& stack) { return stack.get() == &i; });
    update_small_tips(use_item_event_info, small_tips_type::item, true);
    on_item_used.run(user);
  }
  // Runs for every user and after a refusal too. Text left behind would make the next use skip its
  // fallback message.
  use_item_event_info.clear();
  user.get_strength();
}

}  // namespace game
