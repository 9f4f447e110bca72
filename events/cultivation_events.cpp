/*
 * Applies the outcome of a cultivation event when it is shown: each effect reaches the player or
 * the world state through the panel, changes it, and may rewrite or extend the shown text.
 * add_cultivation_effects binds the effects to event ids. Effects hand values to one another
 * through the world state: one event stores the core's element or the kind of catch, and a later
 * one reads it. The technique library and the core training come back through year timers that
 * queue an event again. The gathering effects ask for action points first and give nothing when
 * these are refused.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.hpp"
#include "events/effect_steps.hpp"
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/life_skill_panel.hpp"
#include "panels/screen_panel.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/ids/cultivation.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/ids/life_skill.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

// Cultivation and learning: gifts of elements and skills, the exiled prince's technique library,
// the yearly inner-core training, training body and qi, gathering herbs, poisons and gu
// materials, and an immortal's gift.
namespace game {

namespace {

namespace cv = ids::cultivation;

// The skill catalogue ids that the technique library never offers.
constexpr std::array library_withheld = {0,  1,  2,  7,  12, 14, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27,
                                         29, 30, 31, 32, 33, 39, 40, 41, 43, 44, 45, 47, 49, 50, 51, 52,
                                         53, 54, 55, 56, 59, 60, 62, 68, 69, 70, 71, 72, 74, 76, 77, 78,
                                         79, 80, 81, 82, 83, 84, 85, 87, 88, 89, 90, 91, 92, 93, 94};
// The pill and book catalogue ids an immortal may give.
constexpr std::array immortal_pills = {0, 1, 3, 4, 5, 7, 9};
constexpr std::array immortal_books = {20, 28};
// The technique library renews after this many years.
constexpr int library_renewal_years = 4;

game_base_ui& screen() { return game_base_ui::instance.get(); }

// The catalogue record of an item, in the colour of `rank` (its own rank when none).
std::string item_name(int id, item_type kind, item_rank rank = item_rank::none) {
  const auto list = item::get_item_list(kind);
  if (!list) return "";
  for (const std::shared_ptr<item>& entry : *list) {
    if (!entry || entry->id != id) continue;
    // Works on a copy, since the entry is shared with the catalogue and a rank set on it would
    // change that item everywhere.
    item shown = *entry;
    if (rank != item_rank::none) shown.rank = rank;
    return shown._name();
  }
  return "";
}

// Equal entries counted, in the order each first appears.
template <class Key>
std::vector<std::pair<Key, int>> counted(const std::vector<Key>& all) {
  // A plain search keeps the order of arrival and needs nothing of Key but equality, which lets
  // catch_materials count pairs of id and rank. For 7, 3, 7 the result is (7, 2), (3, 1).
  std::vector<std::pair<Key, int>> out;
  for (const Key& k : all) {
    const auto at = std::find_if(out.begin(), out.end(), [&k](const auto& e) { return e.first == k; });
    if (at == out.end()) {
      out.emplace_back(k, 1);
    } else {
      ++at->second;
    }
  }
  return out;
}

// ---- Fixed gifts.

void lingering_qi(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  if (hero.strength >= 40) {
    shown.info =
        "你尝试将那股炁引到你这边来,被你引来的炁流遍全身最终溶于你的体内,使你的灵力大涨.你觉得这可能是当时的那场大战所遗留的炁,"
        "在深感高手实力强大的同时不禁暗叹自己的幸运。(灵力+20)";
    hero.element_add(20, element::physical);
  } else {
    shown.info = "你感受到一股前所未有的力量贯彻全身,但是你最终没有把握住这股力量,反而被炁在体内反噬受了伤(灵力-5,体术-2,智力-1)";
    hero.element_add(-5, element::physical);
    hero.change_body_art(-2);
    hero.change_intelligence(-1);
  }
}

// 236 to 240: one point of an element; a sprite's or a moon-eater's inner core takes it.
void element_gift(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // The ids run in the order of the element enumeration, so the offset from the first one is the
  // element: 238 - 236 = 2. Moving an id out of this run would give the wrong element.
  const int k = shown.id - cv::yuanqi_jin;
  hero.element_add(1, static_cast<element>(k));
  // The latest gift replaces an earlier core element, and core_training trains whatever is stored
  // here.
  if (hero.this_race == race::sprite || hero.has_deskill(ids::deskill::yueshi)) checked(panel.sp).neidan_element = static_cast<element>(k);
}

void open_every_class(event_system& panel, event_talk&) {
  auto& known = checked(panel.p).can_study_body_art_skill;
  // Adds just the missing classes among 0 to 7, so those already known keep their places and a
  // second run adds no duplicates.
  for (int c = 0; c <= 7; ++c) {
    if (std::find(known.begin(), known.end(), c) == known.end()) known.push_back(c);
  }
}

void alchemist_notes(event_system& panel, event_talk& shown) {
  checked(panel.sp).add_extra_activaty(ids::extra_activaty::liandan);
  item::add_item_to_bag(checked(panel.p), 1, item_type::wupin, 5);
  shown.info += "#触发炼丹学者被动#:额外获得四张丹书残卷";
}

void hard_training(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_body_art(10);
  hero.element_add(10, element::physical);
  hero.change_money(-5);
}

void taught_skill(event_system& panel, event_talk&) {
  skill::add_skill(checked(panel.p), ids::skill::sanjin_jue, 1);
  effect_steps::pool_remove(checked(panel.sp), cv::chuanshou_yuyin);
}

void core_announced(event_system& panel, event_talk& shown) {
  if (!checked(panel.p).has_deskill(ids::deskill::yueshi)) return;
  shown.info =
      "你发现自己有一颗内丹,在老者的教导下今后你可以通过修炼内丹来使自己变强。(可以在后面通常事件的普通活动中选择修炼内丹的地方)";
}

// ---- The technique library.

void library_opens(event_system& panel, event_talk&) {
  special_value& world = checked(panel.sp);
  world.add_extra_activaty(ids::extra_activaty::liuluo_gongfa);
  world.cant_add_team_pool.push_back(team_type::shanhai);
  auto& pool = world.liuluohuangshi_gongfa_pool;
  const int count = skill::get_all_skill_count();
  // The pool starts with every catalogue id and then loses the withheld ones, so a skill added to
  // the catalogue is offered unless its id is also put in library_withheld. A withheld id beyond
  // the catalogue's end is simply not found.
  for (int id = 0; id < count; ++id) pool.push_back(id);
  for (const int id : library_withheld) {
    if (const auto at = std::find(pool.begin(), pool.end(), id); at != pool.end()) pool.erase(at);
  }
}

void technique_learnt(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  hero.change_reward_money(3);
  // The technique was picked before this event and waits in the world state as an id. It must name
  // a real skill, because its record is read for the text.
  const int id = world.liuluohuangshi_gongfa;
  const std::shared_ptr<skill> learnt = skill::get_skill_by_id(id);
  shown.info = "你成功习得《" + or_empty(checked(learnt).name) + "》";
  skill::add_skill(hero, id, 1);
  auto& pool = world.liuluohuangshi_gongfa_pool;
  // A learnt technique leaves the pool, so the library does not offer it again.
  if (const auto at = std::find(pool.begin(), pool.end(), id); at != pool.end()) pool.erase(at);
  // After four years the timer queues gongfa_chongkai, whose effect adds the library activity
  // again.
  effect_steps::add_year_timer(world, ids::event::gongfa_chongkai, library_renewal_years);
}

// ---- The inner core.

const char* const core_texts[] = {
    "你在金石丰富之地修炼内丹使自己的金炁获得了提升(金炁+{0})", "你在草木茂盛之地修炼内丹使自己的木炁获得了提升(木炁+{0})",
    "你在阴湿寒冷之地修炼内丹使自己的水炁获得了提升(水炁+{0})", "你在炽热灼烧之地修炼内丹使自己的火炁获得了提升(火炁+{0})",
    "你在山脉环绕之地修炼内丹使自己的土炁获得了提升(土炁+{0})"};

void core_training(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  const int k = static_cast<int>(world.neidan_element);
  // An element outside 0 to 4 has no text and gains nothing, and the check also keeps core_texts
  // from being read out of bounds. The yearly timer is still looked after in that case.
  const bool trains = k >= 0 && k <= 4;
  if (trains) shown.info = compose(core_texts[k], {"1"});
  int gain = 1;
  if (hero.has_deskill(ids::deskill::qianqiu_chushen)) {
    // This sets the gain while the next trait adds to it, so the order matters: with both traits
    // the gain goes 1, 2, 3, and in the other order it would end at 2.
    gain = 2;
    shown.info += color_tool::get_tips_string("\n#触发天生皇者效果:内丹修炼效果翻倍#");
  }
  if (hero.has_deskill(ids::deskill::yuanqi_zhiqu)) {
    ++gain;
    shown.info += color_tool::get_tips_string("\n#触发元炁之躯效果:内丹修炼效果+1#");
  }
  if (trains) hero.element_add(gain, static_cast<element>(k));
  // A continued life shows this event again with its renewal still waiting: one chain only.
  if (!effect_steps::has_year_timer(world, ids::event::neidan_xiulian)) effect_steps::add_year_timer(world, ids::event::neidan_xiulian, 1);
}

// ---- Training body and qi.

// A twentieth of the value, at least 1, at most the race's cap.
int scaled_gain(int value, int cap) {
  // Whole division drops the remainder: 500 gives 25, 15 gives 0 and is raised to 1, and 2000
  // gives 100, which a cap of 80 cuts to 80.
  const int part = value / 20;
  return std::min(std::max(part, 1), cap);
}

void train_body(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const int cap = hero.this_race == race::sprite ? 100 : hero.this_race == race::doll ? 60 : 80;
  const int gain = scaled_gain(hero.body_art, cap);
  hero.change_body_art(gain);
  shown.info += compose("(体术+{0})", {std::to_string(gain)});
}

void train_qi(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const int cap = hero.this_race == race::sprite ? 60 : hero.this_race == race::doll ? 120 : 80;
  const int gain = scaled_gain(hero.strength, cap);
  hero.element_add(gain, element::physical);
  shown.info += compose("(综合实力+{0})", {std::to_string(gain)});
  // This point is added after the cap, so a gain already held at 80 comes to 81 in all.
  if (hero.has_deskill(ids::deskill::yuanqi_zhiqu)) {
    shown.info += "\n#触发元炁之躯被动#:综合实力+1";
    hero.element_add(1, element::physical);
  }
}

// ---- Gathering.

void gather_herbs(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  const int n = world.get_liandan_material_num;
  const int cost = n == 3 ? 80 : n == 2 ? 40 : 15;
  if (!game_base_ui::check_remove_ac_point(cost)) {
    shown.info = "行动力不足";
    return;
  }
  // Kept in 64 bits so that the products below cannot overflow before they are clamped to int.
  // With 4 partners the budgets are 37, 18 and 8 for sizes 3, 2 and 1.
  const std::int64_t partners = clamp_to_int(static_cast<std::int64_t>(screen().partners.size()));
  std::vector<int> herbs;
  if (n == 3) {
    herbs = world.get_liandan_material(clamp_to_int(3 * partners + 25));
  } else if (n == 2) {
    herbs = world.get_liandan_material(clamp_to_int(2 * partners + 10));
  } else if (n == 1) {
    herbs = world.get_liandan_material(world.is_chengxian ? 30 : clamp_to_int(partners + 4));
  }
  player& hero = checked(panel.p);
  shown.info += "\n";
  for (const auto& [id, count] : counted(herbs)) {
    item::add_item_to_bag(hero, id, item_type::lingbao, count);
    shown.info += compose("{0}{1}个  ", {item_name(id, item_type::lingbao), std::to_string(count)});
  }
  shown.info += "\n";
  // The size counts for one gathering; clearing it keeps it from carrying over to the next.
  world.get_liandan_material_num = 0;
}

// One size of catch, with price, amount and experience given apart for poisons and gu materials.
struct catch_row {
  int poison_cost;
  int gu_cost;
  int amount_poison;
  int amount_gu;
  int exp_poison;
  int exp_gu;
};

void catch_materials(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  const int n = world.get_liandan_material_num;
  // The kind was stored by an earlier event: caiji_duwu writes 0 and caiji_guyin writes 1.
  const bool gu = world.event_ordinary_value1 == 1;
  static constexpr catch_row rows[] = {{20, 60, 0, 0, 0, 0}, {20, 60, 20, 1, 1, 2}, {40, 120, 40, 2, 2, 4}, {80, 180, 80, 3, 3, 6}};
  // Sizes outside 1 to 3 fall to row 0, which keeps the lookup in bounds, charges the lowest price
  // and yields nothing. A gu catch of size 2 costs 120, draws 2 and earns 4 experience.
  const catch_row& row = rows[(n >= 1 && n <= 3) ? n : 0];
  if (!game_base_ui::check_remove_ac_point(gu ? row.gu_cost : row.poison_cost)) {
    shown.info = "行动力不足";
    return;
  }
  player& hero = checked(panel.p);
  const int exp = gu ? row.exp_gu : row.exp_poison;
  if (exp > 0) {
    if (const auto skill = life_skill::find_skill(hero.life_skill, ids::life_skill::xundu)) {
      skill->add_exp(exp, hero);
      screen().update_small_tips("捕毒技能熟练度+" + std::to_string(exp), small_tips_type::character, true);
    }
  }
  std::vector<vector2_int> found;
  // The two amounts are on different scales: for size 2 get_guyin is asked for 2 and get_duwu for
  // 40.
  if (n >= 1 && n <= 3) found = gu ? world.get_guyin(row.amount_gu) : world.get_duwu(row.amount_poison);
  shown.info += "\n";
  for (const auto& [material, count] : counted(found)) {
    // A find carries its id in x and its rank in y. They are counted as a pair, so one material
    // found in two ranks is added twice and named twice in the text.
    const auto rank = static_cast<item_rank>(material.y);
    item::add_item_to_bag(hero, material.x, item_type::lingbao, rank, count);
    shown.info += compose("{0}{1}个  ", {item_name(material.x, item_type::lingbao, rank), std::to_string(count)});
  }
  shown.info += "\n";
  world.get_liandan_material_num = 0;
}

// ---- The rest.

void gu_room(event_system& panel, event_talk&) {
  panel_of<life_skill_panel>(screen()).life_button_click();
  engine::destroy(panel.object());
}

void forgetting(event_system& panel, event_talk&) {
  for (const auto& s : checked(panel.p).skill) {
    // Every skill leads to the same follow-up event, with its name as the label; empty entries are
    // passed over.
    if (s) panel.append_this_event_select(or_empty(s->name), ids::event::yiwang_jineng);
  }
  panel.append_this_event_select("返回", -4);
}

void immortal_gift(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const int pill = immortal_pills.at(static_cast<std::size_t>(engine::random::range(0, immortal_pills.size())));
  const int book = immortal_books.at(static_cast<std::size_t>(engine::random::range(0, immortal_books.size())));
  item::add_item_to_bag(hero, pill, item_type::danyao, item_rank::red, 1);
  item::add_item_to_bag(hero, book, item_type::gongfa, 1);
  shown.info += "(获得仙品" + item_name(pill, item_type::danyao, item_rank::red) + "*1,《" +
                item_name(book, item_type::gongfa) + "》*1)";
}

}  // namespace

// Binds the effects to their event ids. An id belongs to one effect: add throws on a second one,
// so an event moved here must leave its former family.
void add_cultivation_effects(event_effect_table& table) {
  table.add(cv::gongfa_ku, library_opens);
  table.add(cv::xue_xingqie, [](event_system& panel, event_talk&) {
    life_skill::add_skill(checked(panel.p), ids::life_skill::xingqie, 1);
  });
  table.add(cv::zhanchang_yuqi, lingering_qi);
  for (int id = cv::yuanqi_jin; id <= cv::yuanqi_tu; ++id) table.add(id, element_gift);
  table.add(cv::wuxing_quankai, open_every_class);
  table.add(cv::caiyao, gather_herbs);
  table.add(cv::liandan_xuezhe, alchemist_notes);
  table.add(cv::duanlian_shenti, train_body);
  table.add(cv::xiulian_lingli, train_qi);
  table.add(cv::kuxiu, hard_training);
  table.add(cv::chuanshou_jineng, taught_skill);
  table.add(ids::event::xuexi_gongfa, technique_learnt);
  table.add(ids::event::gongfa_chongkai, [](event_system& panel, event_talk&) {
    checked(panel.sp).add_extra_activaty(ids::extra_activaty::liuluo_gongfa);
  });
  for (int id = cv::neidan_jin; id <= cv::neidan_tu; ++id) {
    table.add(id, [](event_system& panel, event_talk& shown) {
      checked(panel.sp).neidan_element = static_cast<element>(shown.id - cv::neidan_jin);
    });
  }
  table.add(ids::event::neidan_xiulian, core_training);
  table.add(cv::neidan_faxian, core_announced);
  // These two events only note the kind of catch, which catch_materials reads when buzhuo is
  // shown.
  table.add(ids::event::caiji_duwu, [](event_system& panel, event_talk&) { checked(panel.sp).event_ordinary_value1 = 0; });
  table.add(ids::event::caiji_guyin, [](event_system& panel, event_talk&) { checked(panel.sp).event_ordinary_value1 = 1; });
  table.add(cv::buzhuo, catch_materials);
  table.add(cv::shiyue_gushi, gu_room);
  table.add(ids::event::yiwang_jineng, forgetting);
  table.add(cv::du_chuancheng, [](event_system& panel, event_talk&) {
    checked(panel.p).element_add(20, element::poison);
    skill::add_skill(checked(panel.p), ids::skill::wandu_zhang, 1);
  });
  table.add(cv::feng_chuancheng, [](event_system& panel, event_talk&) {
    checked(panel.p).element_add(20, element::wind);
    skill::add_skill(checked(panel.p), ids::skill::liufeng_bu, 1);
  });
  table.add(cv::xianren_zengli, immortal_gift);
}

}  // namespace game
