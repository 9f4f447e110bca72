/*
 * Handlers for one line of sect events, tied to event ids by the function at the end. The event
 * panel carries the player and the world state between them: the target list turns the world's
 * pool into answers, the intensity step names the chosen target, and the practice reads that same
 * target again together with the id of the event shown. Charm training raises the value that the
 * practice tests and that the drain of a beaten enemy scales with. Both kinds of practice record a
 * debt through one helper.
 */
#include "events/hehuan_practice.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/random.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/sect_life.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/text_format.hpp"

// The hehuan sect draws power from others: a target is picked, charmed and drained at one of
// three intensities. What is drawn is borrowed: every practice leaves a debt that the seasons
// take back, unless the charm pill's buff clears them all.
namespace game {

namespace {

namespace sl = ids::sect_life;

// A debt lasts five seasons.
constexpr int debt_seasons = 5;

// The practice word, the charm word and the target's pronoun depend on the player's sex.
struct words {
  const char* practice;
  const char* charm;
  const char* target;
};

words words_of(const player& p) {
  // A gender other than female takes the second set.
  if (p.gender == gender_type::female) return {"采阳补阴", "媚术", "他"};
  return {"采阴补阳", "魅术", "她"};
}

// The targets the practice can pick: name and the charm it asks.
struct target_kind {
  const char* name;
  int charm_needed;
};

// Kind 1 sits at index 0, so kind 3 is 山海司官员 and asks for 20 charm. The rows of the results table
// follow the same order.
constexpr std::array<target_kind, 4> targets = {{{"普通的村民", 0}, {"豪绅", 10}, {"山海司官员", 20}, {"药材商人", 20}}};

bool known_target(int kind) { return kind >= 1 && kind <= static_cast<int>(targets.size()); }

// An unknown kind gives an empty name and asks no charm, so the texts can still be built. The
// practice checks known_target again before it touches the results table.
target_kind target_of(int kind) {
  return known_target(kind) ? targets.at(static_cast<std::size_t>(kind - 1)) : target_kind{"", 0};
}

// The hehuan realm's charm practice and rank; a player outside the sect has neither.
int meishu_of(const player& p) {
  const auto realm = p.find_jingjie(team_type::hehuan);
  return realm ? realm->meishu : 0;
}

int hehuan_rank_of(const player& p) {
  const auto realm = p.find_jingjie(team_type::hehuan);
  return realm ? realm->rank : 0;
}

// Every practice borrows power for five seasons; the charm pill's buff forgives every debt.
void owe(special_value& sp, const player& p, int per_season) {
  // The new debt goes in before the buff is tested, so the clearing takes it along with the older
  // ones. Clearing first would leave the newest debt standing.
  sp.hehuan_remove_list.push_back({per_season, debt_seasons});
  if (p.contains_buff(ids::buff::meixin)) sp.hehuan_remove_list.clear();
}

// ---- The practice of 436 to 440.

enum class herbs { none, a_few, many };

// The sentence spells out the same numbers that the fields apply, so a changed value has to be
// changed in both places.
struct practice_result {
  // The sentence; "{0}" stands for the target's pronoun.
  const char* sentence;
  int power;
  int money;
  // Added to the player's bounty as it stands: a negative value lowers it, as the -4 of the
  // official's lightest row does.
  int bounty;
  herbs gift;
};

// By target kind (1 to 4), then by intensity (438, 439, 440).
constexpr std::array<std::array<practice_result, 3>, 4> results = {{
    {{{"使其心情愉悦感觉良好(综合实力+10)", 10, 0, 0, herbs::none},
      {"使其身心有些疲惫(综合实力+20)", 20, 0, 0, herbs::none},
      {"竟然使其死亡(悬赏+1,综合实力+30)", 30, 0, 1, herbs::none}}},
    {{{"使其心情愉悦感觉良好并赠送你了些财物(财富+2,综合实力+10)", 10, 2, 0, herbs::none},
      {"使其身心有些疲惫,不过{0}很久没这么疲惫过了,赠送了你一些财物(财富+4,综合实力+20)", 20, 4, 0, herbs::none},
      {"竟然使其死亡,你见势不妙赶紧带了些钱财跑路,事后豪绅的家人立马报官通缉你。(财富+7,悬赏+2,综合实力+30)", 30, 7, 2,
       herbs::none}}},
    {{{"使其心情愉悦感觉良好并且通过打点关系减少了你的悬赏(悬赏-4,综合实力+10)", 10, 0, -4, herbs::none},
      {"使其身心有些疲惫,事后也让其反应过来你是江湖上采补修行的妖人,立马叫手下通缉(悬赏+2,综合实力+20)", 20, 0, 2, herbs::none},
      {"竟然使其死亡,你因为致使朝廷命官死亡被通缉了。(悬赏+6,综合实力+30)", 30, 0, 6, herbs::none}}},
    {{{"使其心情愉悦感觉良好并赠送你一些草药(获得了一些草药,综合实力+10)", 10, 0, 0, herbs::a_few},
      {"使其身心有些疲惫,事后{0}给了你不少草药(获得了不少草药,综合实力+20)", 20, 0, 0, herbs::many},
      {"竟然使其死亡,你因为致使平民死亡被通缉了,不过还好你偷了些草药,也不算太亏。(获得了一些草药,悬赏+1,综合实力+30)", 30, 0,
       1, herbs::a_few}}},
}};

// Indexed by the same level, 0 to 2, as the columns of the results.
constexpr std::array intensity_words = {"轻微汲取", "中规中矩", "采补殆尽"};

// A merchant's herbs: on a coin, a handful of 青灵草 or 百年灵芝.
void give_herbs(player& p, herbs gift) {
  if (gift == herbs::none) return;
  const bool many = gift == herbs::many;
  const auto& common = ids::item::lingbao::qingling_cao;
  const auto& rare = ids::item::lingbao::bainian_lingzhi;
  // The upper bound of range is exclusive, so this draws 0 or 1. By the same rule a large gift of
  // the common herb is 2 to 9 pieces and a small one 1 to 5.
  if (engine::random::range(0, 2) == 1) {
    item::add_item_to_bag(p, common.id, common.kind, many ? engine::random::range(2, 10) : engine::random::range(1, 6));
  } else {
    item::add_item_to_bag(p, rare.id, rare.kind, many ? 2 : 1);
  }
}

// Every answer leads to the same intensity event, so the answer's event id does not tell the
// targets apart; the later steps read the choice from now_select_hehuan_target. Without a pool
// only the opening sentence is added, and kinds outside the table are skipped.
void pick_target(event_system& panel, event_talk& shown) {
  shown.info += std::string("你准备进行") + words_of(checked(panel.p)).practice + "来增进你的修为,你选择的目标是:";
  const auto& pool = checked(panel.sp).hehuan_caiyinbuyang_pool;
  if (!pool) return;
  for (const int kind : *pool) {
    if (known_target(kind)) panel.append_this_event_select(target_of(kind).name, sl::caibu_lidu);
  }
}

void pick_intensity(event_system& panel, event_talk& shown) {
  shown.info = std::string("你选择的目标是") + target_of(checked(panel.sp).now_select_hehuan_target).name + ",你想要采补的力度是:";
}

void practice(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  const int t = world.now_select_hehuan_target;
  // The level is the distance from the first intensity's id: 438 gives 0 and 440 gives 2. This
  // needs the three ids to stay consecutive and in order of intensity, or the lookups with at
  // would throw or take the wrong row.
  const auto level = static_cast<std::size_t>(shown.id - sl::caibu_qingwei);
  const target_kind target = target_of(t);
  const words w = words_of(hero);

  float charm = static_cast<float>(meishu_of(hero));
  const auto& coins = ids::item::wupin::tongqian_chuan;
  // Holding one string of coins is enough, and none is taken here. With charm 19 the bonus gives
  // 20.9 and meets a demand of 20; with 18 it gives 19.8 and falls short.
  if (item::check_have_item(hero.bag, coins.id, coins.kind, 1)) charm *= 1.1f;

  bool success = charm >= static_cast<float>(target.charm_needed);
  std::string result;
  if (success) {
    if (const auto& task = world.now_team_task) {
      // A task of small_type 1 counts a success on whichever target, while types 2 to 4 count only
      // the target of the same number. Since the second test starts at 2, a success on target 1
      // cannot advance one task twice.
      if (task->small_type == 1) task->add_process(1);
      if (t >= 2 && t <= 4 && task->small_type == t) task->add_process(1);
    }
    if (known_target(t)) {
      const practice_result& row = results.at(static_cast<std::size_t>(t - 1)).at(level);
      result = compose(row.sentence, {w.target});
      hero.element_add(row.power, element::physical);
      if (row.money != 0) hero.change_money(row.money);
      if (row.bounty != 0) hero.change_reward_money(row.bounty);
      give_herbs(hero, row.gift);
      // The levels owe 1, 2 and 3 a season. Over five seasons that is 5, 10 and 15, half of the
      // 10, 20 and 30 power in the rows.
      owe(world, hero, static_cast<int>(level) + 1);
    }
  } else {
    // A failed charm test brings one bounty and no power, debt or task progress.
    hero.change_reward_money(1);
  }
  if (hero.has_deskill(ids::deskill::qingxin_guayu) || hero.has_deskill(ids::deskill::jingu_chidun)) success = false;
  const bool spurned = hero.has_combo(ids::combo::yuanyang_xiangqi);
  if (spurned) {
    hero.change_justice(-5);
    success = true;
  }

  shown.info = std::string("你找到了一位") + target.name + "对" + w.target + "使用了" + w.charm;
  if (success) {
    shown.info += std::string("并且成功了,在你一番操作下对") + w.target + "进行了" + intensity_words.at(level) + "力度的" +
                  w.practice + "," + result;
  } else {
    shown.info += std::string("却失败了,") + w.target + "大声呼救,你见势不妙仓皇而逃(悬赏+1)";
  }
  if (spurned) {
    shown.info += '\n';
    shown.info += color_tool::get_tips_string("#触发复仇的舔狗效果#:道义-5");
  }
  // Counts attempts, whatever their outcome.
  world.caibu_num += 1;
}

// ---- The charm training of 447 and the practice on a beaten enemy of 448.

void charm_training(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // Training writes to the realm, so it needs a real one, whereas meishu_of can answer 0 for a
  // player without it.
  jingjie& realm = checked(hero.find_jingjie(team_type::hehuan));
  // Strength sets the gain and rank caps it. Strength 850 at rank 1 gives min(9, 10) = 9, which
  // the trait raises to 13.5, cut to 13. A gain of 1 stays 1 even with the trait.
  int gain = std::min(hero.strength / 100 + 1, add_clamped(realm.rank * 3, 7));
  const bool graceful = hero.has_deskill(ids::deskill::juedai_fenghua);
  if (graceful) gain = truncate_to_int(static_cast<float>(gain) * 1.5f);
  realm.meishu = add_clamped(realm.meishu, gain);
  const std::string charm = words_of(hero).charm;
  shown.info = compose("你今年努力修习{0}({1}+{2}){3}",
                       {charm, charm, std::to_string(gain), graceful ? "【触发绝代风华效果:" + charm + "获取增加50%】" : ""});
}

// What the realm's rank adds to the cap of a practice on an enemy.
int rank_bonus(int rank) {
  switch (rank) {
    case 2: return 3;
    case 4: return 9;
    case 6: return 15;
    default: return 0;
  }
}

void practice_on_enemy(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  world.caibu_num += 1;
  const bool spurned = hero.has_combo(ids::combo::yuanyang_xiangqi);
  // The charm is divided as an integer, so only full twenties count: charm 59 adds 2, for a rate
  // of 4.5, or 7 with the combo.
  float e = (spurned ? 5.0f : 2.5f) + static_cast<float>(meishu_of(hero) / 20);
  // Skill level 4 and rank 2 give a cap of 30 + 12 + 3 = 45 percent.
  const int cap = 30 + 3 * skill::get_skill_level(hero.skill, ids::skill::hehuan_dizi_b) + rank_bonus(hehuan_rank_of(hero));
  e = std::min(e, static_cast<float>(cap));
  const player& enemy = checked(game_base_ui::instance.get().enemys_temple);
  // The rate is a percentage of the enemy's strength: 4.5 against 1000 gives 45. The enemy's own
  // strength is only read.
  int gain = truncate_to_int(e * static_cast<float>(enemy.strength) / 100.0f);
  // A weak enemy whose share truncates to zero still yields one point.
  if (gain == 0) gain = 1;
  hero.element_add(gain, element::physical);
  // A gain of 45 owes 4 a season. A gain below 10 owes 0, though its entry still joins the list.
  owe(world, hero, gain / 10);
  const bool female = hero.gender == gender_type::female;
  shown.info = compose(
      "你觉得如此大好机会不如采补一番增进修为,随即对落败的敌人施展{0}然后又施展{1}术来进行修炼,完事后你满意的离开了。(综合实力+{2}){3}",
      {female ? "媚术" : "魅术", female ? "采阳补阴" : "采阴补阳", std::to_string(gain),
       spurned ? std::string(1, '\n').append(color_tool::get_tips_string("#触发复仇的舔狗效果#:采补基础效果加倍")) : ""});
}

}  // namespace

void add_hehuan_practice_effects(event_effect_table& table) {
  table.add(ids::event::hehuan_caibu, pick_target);
  table.add(sl::caibu_lidu, pick_intensity);
  // One handler serves the three intensities and tells them apart by the id of the event shown.
  for (const int id : {sl::caibu_qingwei, sl::caibu_zhonggui, sl::caibu_daijin}) table.add(id, practice);
  table.add(ids::event::hehuan_meishu, charm_training);
  table.add(sl::caibu_baijiang, practice_on_enemy);
}

}  // namespace game
