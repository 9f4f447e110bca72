/*
 * Runs the effects of the sect-task and breakthrough events, and binds each one to its event id in
 * the table at the end. An effect reads the player and the special values from the panel, writes
 * into the shown talk and may append answers that lead on to another effect. A sect task goes from
 * the board to delivery or abandonment, with now_team_task marking the running one. A sect
 * breakthrough takes two steps: the check offers the attempt only when the conditions hold, and
 * the attempt then rolls. Failures carry over through jingjie_up_pro and jingjie_cd.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.hpp"
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/event_queue_codes.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/ids/sect.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/life_skill.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

// The sect's task board and what comes of a task, the bureau's ordinary task, and the
// breakthroughs: the free cultivator's on his own, a member's under his sect's guard.
namespace game {

namespace {

namespace sk = ids::skill;

// The board shows this many tasks at once.
constexpr std::size_t board_size = 3;
// What walking away from a task costs in contribution.
constexpr int abandon_cost = 5;
// Every breakthrough starts from this chance, and each failure adds as much to the next.
constexpr float base_chance = 0.2f;
// Piles up in jingjie_up_pro, so the chance before any sect bonus runs 0.2, 0.4, 0.6 and so on
// until a success sets the sum back to zero.
constexpr float failure_bonus = 0.2f;
// Seasons a failed breakthrough keeps the next one away.
constexpr int failure_cooldown = 2;
// A sect's own requirements are written for these ranks of its realm.
constexpr int top_requirement_rank = 5;
// The skill levels that count as mastered.
constexpr int full_level = 5;

// Ends right before the realm's name: both callers append get_jingjie_name() and 境 to finish the
// sentence.
constexpr const char* breakthrough_success = "经过一番艰苦的努力,你终于突破了自我达到了";
constexpr const char* breakthrough_fall = "可惜一股无名骚动突然占据了你的内心,使得你突然走火入魔险些丧命。";
// Belongs to the sect attempt. The free cultivator's effect spells out its own note, which also
// names his losses of body art and power.
constexpr const char* failure_note = "(突破失败,半年内你将无法再次突破,这次失败经验会增加下一次突破成功率)";

// "{0}*{1}  " for every reward of a task, in the order of its kinds.
std::string reward_words(const task& t, team_type sect) {
  std::string words;
  // The sect goes into the name lookup along with the kind, just as pay_reward reads a kind by
  // sect: kind 2 is yuanli for fengu and gongji for shanhai.
  for (const auto& [kind, amount] : t.reward) {
    words += compose("{0}*{1}  ", {team::get_task_reward_name(kind, sect), std::to_string(amount)});
  }
  return words;
}

// ---- The task board.

void task_board(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  // One sect task at a time: while one runs, the board is neither filled nor listed. A task at 3
  // of 5 can only be abandoned, one at 5 of 5 only delivered, and both cases return before the
  // board is touched.
  if (const auto& running = world.now_team_task) {
    if (running->now_process < running->max_process) {
      shown.info = "任务未完成,只能同时接取一个门派任务(放弃任务将减少5宗门贡献)";
      panel.append_this_event_select("放弃任务", ids::sect::renwu_fangqi);
    } else {
      shown.info = "确认要交付任务:" + running->name + "吗";
      panel.append_this_event_select("交付", ids::sect::renwu_jiaofu);
    }
    panel.append_this_event_select("返回", skip_goto);
    return;
  }
  const team_type sect = hero.team.teamtype;
  const auto tasks = task::get_zongmen_task_list(sect);
  shown.info = "目前在发布的门派任务:\n";
  auto& board = world.now_team_task_list;
  auto& pool = world.team_task_pool;
  // Tops the board up and keeps what is already posted, so a board of two draws one more. The
  // entries are indexes into the sect's task list and leave the pool as they are posted. A null
  // list skips both this loop and the listing, which leaves only the return answer.
  while (tasks && board.size() < board_size) {
    // The pool can run dry halfway through the filling, so it is tested before each draw and once
    // more after the refill. Without the second test the draw would index an empty pool.
    if (pool.empty()) team::restart_task(sect);
    // A sect whose list holds no task has nothing to post.
    if (pool.empty()) break;
    // The number serves as an index, so a pool of four has to yield 0 to 3. The entry is copied to
    // the board before the erase shifts the later ones down.
    const auto drawn = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(pool.size())));
    board.push_back(pool.at(drawn));
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  if (tasks) {
    for (const int entry : board) {
      const task& posted = checked(tasks->at(static_cast<std::size_t>(entry)));
      shown.info += "#" + posted.name + "#\n" + posted.task_info + "\n奖励:" + reward_words(posted, sect) + "\n";
      // The answers for the posted tasks all carry the same event id and differ in their text
      // alone.
      panel.append_this_event_select("接取" + posted.name, ids::sect::renwu_jiequ);
    }
  }
  panel.append_this_event_select("返回", skip_goto);
}

// Only reports the result: now_team_task has to be set by the time this runs, and without it the
// record's own text stays.
void task_taken(event_system& panel, event_talk& shown) {
  if (const auto& taken = checked(panel.sp).now_team_task) shown.info = "成功接取门派任务:" + taken->name;
}

// The reward of one kind, paid as the member's sect pays it; kinds a sect does not pay give nothing.
void pay_reward(player& hero, int kind, int amount) {
  team& own = hero.team;
  // Kind 1 is contribution in each of the four sects listed. Kind 2 depends on the sect, and
  // wangui and hehuan pay kind 1 alone.
  switch (own.teamtype) {
    case team_type::fengu:
      if (kind == 1) own.gongxian = add_clamped(own.gongxian, amount);
      if (kind == 2) {
        // Yuanli is kept on the realm and not on the team, so a player without the fengu realm is
        // passed over here instead of being treated as an error.
        if (const auto realm = hero.find_jingjie(team_type::fengu)) {
          realm->fengujiao_yuanli = add_clamped(realm->fengujiao_yuanli, amount);
        }
      }
      break;
    case team_type::shanhai:
      if (kind == 1) own.gongxian = add_clamped(own.gongxian, amount);
      if (kind == 2) own.change_shanhaisi_gongji(amount);
      break;
    case team_type::wangui:
    case team_type::hehuan:
      if (kind == 1) own.gongxian = add_clamped(own.gongxian, amount);
      break;
    default: break;
  }
}

// Delivering: a task already handed in (none running) leaves the record's own text.
void task_delivered(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  // A copy of the shared pointer keeps the task alive through the text and the payments. Progress
  // is not tested here, since the board offers delivery only once now_process has reached
  // max_process. The slot is cleared last, and a second opening then finds nothing to pay.
  const std::shared_ptr<task> done = world.now_team_task;
  if (!done) return;
  shown.info = "成功完成门派任务:" + done->name + ",获得奖励:" + reward_words(*done, hero.team.teamtype);
  for (const auto& [kind, amount] : done->reward) pay_reward(hero, kind, amount);
  world.now_team_task = nullptr;
}

// Abandoning: with no task running there is nothing to walk away from, and nothing is charged.
void task_abandoned(event_system& panel, event_talk&) {
  special_value& world = checked(panel.sp);
  if (!world.now_team_task) return;
  world.now_team_task = nullptr;
  team& own = checked(panel.p).team;
  own.gongxian = add_clamped(own.gongxian, -abandon_cost);
}

// The bureau's notice: the first ordinary task, which the first answer takes.
void ordinary_offer(event_system&, event_talk& shown) {
  // The empty test has to come before the read of index 0. The notice is appended to the record's
  // text, and team_type::none stands in for the sect when the rewards are named.
  const auto tasks = task::get_ordinary_task_list();
  if (tasks.empty()) return;
  const task& first = checked(tasks.at(0));
  shown.info += first.name + ":\n" + first.task_info + "\n" + reward_words(first, team_type::none);
}

// The ordinary task has its own slot, now_add_task, apart from the sect's now_team_task, so the
// two do not displace each other. Here it is only read.
void ordinary_taken(event_system& panel, event_talk& shown) {
  if (const auto& taken = checked(panel.sp).now_add_task) shown.info = "你成功接取任务" + taken->name;
}

// ---- Breakthroughs.

// A realm of the player's, which the rules below expect him to hold.
jingjie& realm_of(const player& hero, team_type type) { return checked(hero.find_jingjie(type)); }

// The requirement rows compare this level either with full_level or with "> 4", which is the same
// bound for whole numbers.
int level_of(const player& hero, int id) { return skill::get_skill_level(hero.skill, id); }
bool knows(const player& hero, int id) { return skill::Contains(hero.skill, id); }

// A failure's lasting marks: the next attempt waits and comes easier.
void mark_failure(special_value& world) {
  // The wait is set and not added, so it is two again after each failure, while the bonus below
  // piles up. breakthrough_check offers no attempt until jingjie_cd is below 1.
  world.jingjie_cd = failure_cooldown;
  world.jingjie_up_pro += failure_bonus;
}

// The free cultivator breaks through alone; a fall costs a twentieth of his body art and power.
void free_breakthrough(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  // After two failures the chance is 0.4 + 0.2 = 0.6, and a drawn value below it succeeds. No sect
  // bonus enters here.
  const float chance = world.jingjie_up_pro + base_chance;
  if (engine::random::value() < chance) {
    hero.change_jingjie(team_type::none, add_clamped(realm_of(hero, team_type::none).rank, 1));
    // The realm is looked up again after the change, so the name shown is that of the new rank.
    shown.info += breakthrough_success + realm_of(hero, team_type::none).get_jingjie_name() + "境";
    world.jingjie_up_pro = 0.0f;
    return;
  }
  shown.info += breakthrough_fall +
                color_tool::get_tips_string("(突破失败,半年内你将无法再次突破,这次失败经验会增加下一次突破成功率)(体术-5%,,灵力-5%)");
  // A twentieth, the fraction dropped.
  const auto twentieth = [](int v) { return clamp_to_int(static_cast<std::int64_t>(v) * 5 / 100); };
  // Both losses are measured before either is applied, so the first cannot sway the second. Body
  // art 130 loses 130 * 5 / 100 = 6, and a value from 0 to 19 loses nothing. The product is formed
  // in 64 bits because five times a large int would overflow.
  const int body_loss = twentieth(hero.body_art);
  const int power_loss = twentieth(hero.strength);
  hero.change_body_art(-body_loss);
  hero.element_add(-power_loss, element::physical);
  mark_failure(world);
}

// What a sect asks before its realm may rise, and whether the player has it.
struct requirement {
  // Shown to the player whether the requirement is met or not.
  std::string text;
  // False by default, so the empty requirement returned for an unlisted sect or rank bars the
  // breakthrough.
  bool met = false;
};

// Counts one for each bag entry of the insect type and passes over null entries.
int insects_in_bag(const player& hero) {
  return static_cast<int>(std::count_if(hero.bag.begin(), hero.bag.end(), [](const std::shared_ptr<item>& each) {
    return each && each->item_Type == item_type::poisonous_insects;
  }));
}

// The present rank r picks the row, so row 1 guards the step to rank 2. Past row 5 the empty
// requirement comes back, which ends the climb at rank 6. The fengu realm must be held;
// breakthrough_check makes sure of that before it comes here.
requirement fengu_requirement(const player& hero, int r) {
  const jingjie& realm = realm_of(hero, team_type::fengu);
  const auto fires = realm.fires.size();
  const int standing = hero.team.rank;
  switch (r) {
    case 1: return {"星火术达到满级", level_of(hero, sk::fengu_huoshu) > 4};
    // For whole numbers "standing > 1" is the text's "not below 2"; rows 3 to 5 write their bounds
    // the same way, one below the number in the text.
    case 2:
      return {"掌握一种火焰,燎原术达到三级,地位不小于2",
              fires >= 1 && level_of(hero, sk::fengu_dizi_a) >= 3 && standing > 1};
    case 3: return {"燎原术达到满级,地位不小于4", level_of(hero, sk::fengu_dizi_a) >= full_level && standing > 3};
    case 4:
      return {"掌握两种火焰,圣火诀达到三级,地位不小于5",
              fires >= 2 && level_of(hero, sk::fengu_dizi_b) > 2 && standing > 4};
    case 5: return {"圣火诀达到满级,地位不小于6", level_of(hero, sk::fengu_dizi_b) >= full_level && standing > 5};
    default: return {};
  }
}

// Two measures are mixed: insects in the bag for rows 1, 2 and 4, and entries of xiagu_list for
// rows 3 to 5. Row 5 no longer counts the bag but looks for one insect of high rank.
requirement shiyue_requirement(const player& hero, int r) {
  const int g = insects_in_bag(hero);
  const auto links = realm_of(hero, team_type::shiyue).xiagu_list.size();
  switch (r) {
    case 1: return {"拥有一只蛊虫", g >= 1};
    case 2: return {"拥有两只蛊虫", g >= 2};
    case 3: return {"至少正在对一个人施蛊", links > 0};
    case 4: return {"拥有三只蛊虫并至少正在对两个人施蛊", g >= 3 && links > 1};
    case 5: {
      // The null test has to stand first, since the other two read the entry's fields.
      const bool fine_insect = std::any_of(hero.bag.begin(), hero.bag.end(), [](const std::shared_ptr<item>& each) {
        return each && each->item_Type == item_type::poisonous_insects && static_cast<int>(each->rank) > 3;
      });
      return {"至少正在对三个人施蛊并且拥有一只极品以上的蛊虫", fine_insect && links > 2};
    }
    default: return {};
  }
}

requirement wangui_requirement(const player& hero, int r) {
  // Rows 1 and 2 go by the length of nagui_list. Rows 3 to 5 ask for the number at level 2, 4 and
  // 5, so the length of the list alone does not pass them.
  const jingjie& realm = realm_of(hero, team_type::wangui);
  const auto held = realm.nagui_list.size();
  switch (r) {
    case 1: return {"掌握幽鬼诀,拥有两只鬼族", knows(hero, sk::guiqi_ningfeng) && held > 1};
    case 2: return {"幽鬼诀满级,拥有五只鬼族", held >= 5 && level_of(hero, sk::guiqi_ningfeng) > 4};
    case 3: return {"掌握千鬼横行,至少拥有两只鬼首", knows(hero, sk::wangui_dizi_a) && realm.get_nagui_more_level_num(2) > 1};
    case 4:
      return {"千鬼横行满级,至少拥有两只鬼王",
              realm.get_nagui_more_level_num(4) >= 2 && level_of(hero, sk::wangui_dizi_a) > 4};
    case 5:
      return {"万鬼极渊满级,至少拥有一只鬼帝",
              realm.get_nagui_more_level_num(5) >= 1 && level_of(hero, sk::wangui_dizi_b) > 4};
    default: return {};
  }
}

// The count comes from the world's caibu_num and not from the realm. It is written into each row's
// text so that the player sees how far he has come.
requirement hehuan_requirement(const player& hero, int r, int practised) {
  const std::string c = std::to_string(practised);
  switch (r) {
    case 1:
      return {compose("掌握百媚诀,采补超过三人(当前已采补{0}人)", {c}), knows(hero, sk::baimei_shixin) && practised > 2};
    case 2:
      return {compose("百魅诀达到满级,采补超过十人(当前已采补{0}人)", {c}),
              practised >= 10 && level_of(hero, sk::baimei_shixin) > 4};
    case 3:
      return {compose("掌握百花流香经,采补超过二十人(当前已采补{0}人)", {c}),
              knows(hero, sk::hehuan_dizi_b) && practised > 19};
    case 4:
      return {compose("百花流香经达到满级,采补超过三十五人(当前已采补{0}人)", {c}),
              practised >= 35 && level_of(hero, sk::hehuan_dizi_b) > 4};
    case 5:
      return {compose("空心魅法达到满级,采补超过五十人(当前已采补{0}人)", {c}),
              practised >= 50 && level_of(hero, sk::hehuan_dizi_a) > 4};
    default: return {};
  }
}

// Sword intent must reach half the realm's cap; past the fifth rank the sect sets no row.
requirement jianyi_requirement(const player& hero, int r) {
  if (r < 1 || r > top_requirement_rank) return {};
  const jingjie& realm = realm_of(hero, team_type::jianyi);
  // Whole division: a cap of 75 gives 37, and this half is also the target shown in the text. The
  // rank test above returns before the realm is looked up.
  const int half_cap = realm.get_jingjie_xianzhi() / 2;
  return {compose("剑意到达当前境界极限:{0}/{1}", {std::to_string(realm.jianyi), std::to_string(half_cap)}),
          realm.jianyi >= half_cap};
}

// Each hint names what sect_bonus counts for the same sect, so a change to one switch calls for
// the same change in the other.
const char* hint_of(team_type sect) {
  switch (sect) {
    case team_type::fengu: return "掌握火焰和愿力的数量将提升你的突破成功率";
    case team_type::shiyue: return "正在下蛊的蛊虫的数量将提升你的突破成功率";
    case team_type::wangui: return "收服的鬼族会为你护法提升你的成功率,数量越多等级越高突破成功率就越高";
    case team_type::hehuan: return "魅术越高成功率越大";
    case team_type::jianyi: return "掌握剑类技能越多成功率越大";
    default: return "";
  }
}

requirement requirement_of(const player& hero, const special_value& world, team_type sect, int r) {
  switch (sect) {
    case team_type::fengu: return fengu_requirement(hero, r);
    case team_type::shiyue: return shiyue_requirement(hero, r);
    case team_type::wangui: return wangui_requirement(hero, r);
    case team_type::hehuan: return hehuan_requirement(hero, r, world.caibu_num);
    case team_type::jianyi: return jianyi_requirement(hero, r);
    default: return {};
  }
}

void breakthrough_check(event_system& panel, event_talk& shown) {
  const player& hero = checked(panel.p);
  const special_value& world = checked(panel.sp);
  const team_type sect = hero.team.teamtype;
  // May be null, and is tested before the rank is read. The requirement functions for most sects
  // go through realm_of, which expects the realm to be there.
  const auto realm = hero.find_jingjie(sect);
  // A sect whose realm the player does not hold has nothing to break through.
  const requirement req = realm ? requirement_of(hero, world, sect, realm->rank) : requirement{};
  const std::string hint = hint_of(sect);
  const bool swords = sect == team_type::jianyi;
  bool met = req.met && world.jingjie_cd < 1;
  // Sword intent is already measured against half the cap in its own row, so jianyi skips this
  // test. For the others either value at the full cap is enough: with a cap of 100, strength 40
  // and body art 100 pass.
  if (!swords && realm) {
    const int cap = realm->get_jingjie_xianzhi();
    met = met && (hero.strength >= cap || hero.body_art >= cap);
  }
  const std::string name = team::get_team_name(sect);
  if (met) {
    // This answer is what opens the attempt; when the conditions are not met, only the text is
    // written.
    panel.append_this_event_select("突破", ids::sect::tupo_changshi);
    shown.info = "你在" + name + "同门的守护下准备进行境界突破,你准备好突破境界了吗？" +
                 color_tool::get_tips_string(std::string("(突破条件:") + (swords ? "" : "灵力或体术达到当前境界极限,") +
                                             req.text + "," + hint + ")");
    return;
  }
  shown.info = "你还不满足" + name + "境界突破的条件,再去好好准备吧" +
               color_tool::get_tips_string("(突破条件:灵力或体术达到当前境界极限," + req.text + "," + hint + ")");
}

// The guard a sect's own assets lend to an attempt from rank r.
float sect_bonus(const player& hero, team_type sect, int r) {
  switch (sect) {
    case team_type::fengu: {
      const jingjie& realm = realm_of(hero, team_type::fengu);
      // Two fires and 15 yuanli give 0.2 + 0.15 = 0.35, which makes 0.55 on a first attempt.
      return 0.1f * static_cast<float>(realm.fires.size()) + 0.01f * static_cast<float>(realm.fengujiao_yuanli);
    }
    case team_type::shiyue: return 0.1f * static_cast<float>(realm_of(hero, team_type::shiyue).xiagu_list.size());
    case team_type::wangui: {
      const jingjie& realm = realm_of(hero, team_type::wangui);
      float bonus = 0.0f;
      // Each level's count is weighted by the level itself: a count of 2 for level 3 adds 0.01 * 3
      // * 2 = 0.06.
      for (int level = 1; level <= 5; ++level) {
        bonus += 0.01f * static_cast<float>(level) * static_cast<float>(realm.get_nagui_more_level_num(level));
      }
      return bonus;
    }
    case team_type::hehuan: {
      // The bar rises by 20 with each rank. At rank 2 it stands at 30, so meishu 45 leaves 15 and
      // gives 0.15, while 30 or less gives nothing, as the max below stops it from turning into a
      // penalty.
      const std::int64_t over = static_cast<std::int64_t>(realm_of(hero, team_type::hehuan).meishu) - 20 * std::int64_t{r} + 10;
      return 0.01f * static_cast<float>(std::max<std::int64_t>(0, over));
    }
    case team_type::jianyi: {
      // Counts the skills that match, whatever their level, so three of them give 0.15.
      const auto sword_arts = std::count_if(hero.skill.begin(), hero.skill.end(), [](const std::shared_ptr<skill>& s) {
        return s && s->pain_type == skill::pain_types::body_art && s->skill_small_type == 0;
      });
      return 0.05f * static_cast<float>(sword_arts);
    }
    default: return 0.0f;
  }
}

// What a member gains at a new rank of his sect's realm.
struct rank_reward {
  team_type sect;
  // The rank just reached, not the one left behind: the rows run from 2 to 6 for each sect.
  int rank;
  const char* note;
  std::vector<std::pair<int, int>> skills;  // (skill, level)
  std::vector<int> library;                 // skills shelved in the sect library
  std::vector<std::pair<ids::item_id, int>> shop;  // (good, price in contribution)
  // The rows fill these numbers by position, so a row that sets a later one writes zeros for those
  // before it: "0, 0, 0, 1" after the shop list is one summons. Reordering the fields would turn
  // one reward into another without an error.
  int yuanli = 0;
  int fire_qi = 0;
  int liangu_level = 0;
  int summons = 0;
  int intelligence = 0;
};

const std::vector<rank_reward>& rank_rewards() {
  namespace fire = ids::item::fire;
  // Built once, on the first call, and shared afterwards. The notes are plain text beside the
  // data, so a changed number needs its note changed as well.
  static const std::vector<rank_reward> rows = {
      {team_type::fengu, 2, "(习得御炎诀-可以掌握一种火焰,习得燎原术,宗门商店更新)",
       {{sk::yuhuo_shu, 1}, {sk::fengu_dizi_a, 1}}, {sk::yuhuo_shu, sk::fengu_dizi_a}, {{fire::yinghuo, 40}, {fire::qingyan, 40}}},
      {team_type::fengu, 3, "(藏经阁更新)", {}, {sk::yanling_zhiti, sk::yuanli_huti}, {}},
      {team_type::fengu, 4, "(御炎诀升到二级-可以掌握两种火焰,宗门商店更新,习得圣火诀)",
       {{sk::yuhuo_shu, 2}, {sk::fengu_dizi_b, 1}}, {sk::fengu_dizi_b}, {{fire::jiuyou_minghuo, 60}}},
      {team_type::fengu, 5, "(火炁+50,愿力+2)", {}, {}, {}, 2, 50},
      {team_type::fengu, 6, "(御炎诀升到三级-可以掌握三种火焰,宗门商店更新)", {{sk::yuhuo_shu, 3}}, {},
       {{fire::taiyang_zhenhuo, 100}}},
      {team_type::shiyue, 2, "(炼蛊升为二级)", {}, {}, {}, 0, 0, 2},
      {team_type::shiyue, 3, "(炼蛊升为三级)", {}, {}, {}, 0, 0, 3},
      {team_type::shiyue, 4, "(炼蛊升为四级)", {}, {}, {}, 0, 0, 4},
      {team_type::shiyue, 5, "(炼蛊升为五级)", {}, {}, {}, 0, 0, 5},
      {team_type::shiyue, 6, "(藏经阁更新)", {}, {sk::xueji_fansheng}, {}},
      {team_type::wangui, 2, "(招鬼次数+1)", {}, {}, {}, 0, 0, 0, 1},
      {team_type::wangui, 3, "(藏经阁更新)", {}, {sk::wangui_dizi_a}, {}},
      {team_type::wangui, 4, "(招鬼次数+2)", {}, {}, {}, 0, 0, 0, 2},
      {team_type::wangui, 5, "(藏经阁更新)", {}, {sk::wangui_dizi_b, sk::fenyu_jue}, {}},
      {team_type::wangui, 6, "(招鬼次数+3)", {}, {}, {}, 0, 0, 0, 3},
      // The hehuan practice reads the rank for its cap itself.
      {team_type::hehuan, 2, "(+10%采补敌人上限)", {}, {}, {}},
      {team_type::hehuan, 3, "(藏经阁更新)", {}, {sk::hehuan_dizi_b}, {}},
      {team_type::hehuan, 4, "(+20%采补敌人上限)", {}, {}, {}},
      {team_type::hehuan, 5, "(藏经阁更新)", {}, {sk::hehuan_dizi_a, sk::meigu_zhiti}, {}},
      {team_type::hehuan, 6, "(+20%采补敌人上限)", {}, {}, {}},
      {team_type::jianyi, 2, "(智慧+5,剑意单次获得上限+5)", {}, {}, {}, 0, 0, 0, 0, 5},
      {team_type::jianyi, 3, "(智慧+5,剑意单次获得上限+5)", {}, {}, {}, 0, 0, 0, 0, 5},
      {team_type::jianyi, 4, "(智慧+10,剑意单次获得上限+5)", {}, {}, {}, 0, 0, 0, 0, 10},
      {team_type::jianyi, 5, "(智慧+10,剑意单次获得上限+5)", {}, {}, {}, 0, 0, 0, 0, 10},
      {team_type::jianyi, 6, "(智慧+20,剑意单次获得上限+5,藏经阁更新)", {}, {sk::jianxin_tongming}, {}, 0, 0, 0, 0, 20},
  };
  return rows;
}

// The note of the new rank's reward, its reward applied; empty for a rank without one.
std::string grant_rank_reward(player& hero, special_value& world, team_type sect, int rank) {
  const auto& rows = rank_rewards();
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const rank_reward& r) { return r.sect == sect && r.rank == rank; });
  if (row == rows.end()) return "";
  for (const auto& [id, level] : row->skills) skill::add_skill(hero, id, level);
  for (const int id : row->library) world.team_library.push_back({0, id});
  for (const auto& [good, price] : row->shop) item::add_item_to_team_shop(good.id, good.kind, price, 1);
  jingjie& realm = realm_of(hero, sect);
  // Zero means that the row does not give this reward. Summons add up, so ranks 2, 4 and 6 raise
  // the limit by 1 + 2 + 3 = 6 in all, while liangu_level is handed over as the level itself.
  if (row->yuanli != 0) realm.fengujiao_yuanli = add_clamped(realm.fengujiao_yuanli, row->yuanli);
  if (row->fire_qi != 0) hero.element_add(row->fire_qi, element::fire);
  if (row->liangu_level != 0) life_skill::add_skill(hero, ids::life_skill::liangu, row->liangu_level);
  if (row->summons != 0) world.zhaogui_max_num = add_clamped(world.zhaogui_max_num, row->summons);
  if (row->intelligence != 0) hero.change_intelligence(row->intelligence);
  return row->note;
}

void breakthrough_attempt(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  const team_type sect = hero.team.teamtype;
  const std::string name = team::get_team_name(sect);
  shown.info = "你在" + name + "同门的守护下准备进行境界突破,";
  // Copied out before the rank changes: the bonus is reckoned from the old rank, and a rise from 3
  // pays out the row of rank 4.
  const int r = realm_of(hero, sect).rank;
  const float chance = world.jingjie_up_pro + base_chance + sect_bonus(hero, sect, r);
  if (chance > engine::random::value()) {
    const int raised = add_clamped(r, 1);
    hero.change_jingjie(sect, raised);
    shown.info += breakthrough_success + realm_of(hero, sect).get_jingjie_name() + "境";
    world.jingjie_up_pro = 0.0f;
    const std::string note = grant_rank_reward(hero, world, sect, raised);
    if (!note.empty()) shown.info += color_tool::get_tips_string(note);
    return;
  }
  // The conversion to std::string is needed because two character pointers cannot be joined with
  // +. Unlike the free cultivator's fall, this one takes no body art or power and leaves only the
  // marks of failure.
  shown.info += std::string(breakthrough_fall) + "幸得同门的护法帮持才不致受伤" + color_tool::get_tips_string(failure_note);
  mark_failure(world);
}

}  // namespace

// The ids given to answers above have to be bound here to the step they name: the board's to
// taking, delivering and abandoning, and the check's to the attempt.
void add_sect_task_effects(event_effect_table& table) {
  table.add(ids::event::zongmen_renwu, task_board);
  table.add(ids::sect::renwu_jiequ, task_taken);
  table.add(ids::sect::renwu_jiaofu, task_delivered);
  table.add(ids::sect::renwu_fangqi, task_abandoned);
  table.add(ids::event::putong_renwu, ordinary_offer);
  table.add(ids::sect::putong_renwu_jiequ, ordinary_taken);
  table.add(ids::new_life::event::tupo_sanxiu, free_breakthrough);
  table.add(ids::sect::jingjie_tupo, breakthrough_check);
  table.add(ids::sect::tupo_changshi, breakthrough_attempt);
}

}  // namespace game
