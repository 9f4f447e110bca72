/*
 * Decides what exploring and gathering yield. set_out charges action points for the chosen length
 * and then has tanxian_creat draw a chain of event ids, shuffle it and append it to the world's
 * queue; add_exploration_effects binds ids to the effects that run when such events are shown. The
 * luck-roll events call roll_luck once and take both the size of the find and its wording from the
 * result. Most gathering events share one function fed by rows, and the place events open map
 * regions or remove activities from them.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "events/event_effect_families.hpp"
#include "events/exploration_chain.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/screen_panel.hpp"
#include "panels/travel_panels.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/element_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/place.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/map_tool.hpp"
#include "world/task.hpp"
#include "world/text_format.hpp"

// What the player finds while exploring a place: the chain of events an exploration queues, the
// veins, grounds and inns of the luck roll, the herbs and materials of the gathering activities,
// the kun's carcass, and the place events that open places or change what a place offers.
namespace game {

namespace {

namespace event = ids::event;
namespace place = ids::place;

game_base_ui& screen() { return game_base_ui::instance.get(); }

std::string place_name(int id) { return map_tool::get_map_name_dictionary().value_or(id, ""); }

// ---- The luck roll.

enum class luck { rich, plain, poor };

// A hit comes with chance 0.1 + 0.02 per point of luck either way; good luck makes it rich, bad
// luck poor. A miss is plain.
luck roll_luck(const player& p) {
  // Luck 5 and luck -5 both hit with chance 0.1 + 0.02 x 5 = 0.2; the sign only chooses between
  // rich and poor, and luck 0 counts as good. From about 45 points on the chance reaches 1 and a
  // plain result is no longer expected.
  const float draw = engine::random::value();
  const auto points = static_cast<float>(std::llabs(static_cast<long long>(p.fuyun)));
  if (draw < 0.1f + 0.02f * points) return p.fuyun >= 0 ? luck::rich : luck::poor;
  return luck::plain;
}

// An inclusive range [low, high] by the outcome.
struct count_range {
  int low;
  int high;
};

// The engine's range leaves out its upper bound, so 1 is added to make high reachable: {4, 5}
// draws 4 or 5.
int draw_count(const count_range& r) { return engine::random::range(r.low, r.high + 1); }

const char* pick(luck l, const char* rich, const char* plain, const char* poor) {
  return l == luck::rich ? rich : l == luck::poor ? poor : plain;
}

count_range pick(luck l, count_range rich, count_range plain, count_range poor) {
  return l == luck::rich ? rich : l == luck::poor ? poor : plain;
}

std::shared_ptr<item> catalogue_item(item_type kind, int id) {
  const auto list = item::get_item_list(kind);
  // The id doubles as the position in the list, which holds as long as the catalogue is ordered by
  // id. A missing list or an id out of range throws, so callers need not test the lookup
  // themselves.
  if (!list || id < 0 || static_cast<std::size_t>(id) >= list->size()) {
    throw std::out_of_range("no item " + std::to_string(id) + " of kind " + std::to_string(static_cast<int>(kind)));
  }
  return list->at(static_cast<std::size_t>(id));
}

// Equal ids of a draw, counted in the order they first came.
std::vector<std::pair<int, int>> count_by_first_appearance(const std::vector<int>& drawn) {
  std::vector<std::pair<int, int>> counted;
  for (const int id : drawn) {
    // For 5, 2, 5 this gives (5, 2), (2, 1), so repeats of an id become one addition to the bag
    // and one piece of text.
    const auto at = std::find_if(counted.begin(), counted.end(), [id](const auto& c) { return c.first == id; });
    if (at == counted.end()) {
      counted.emplace_back(id, 1);
    } else {
      at->second = add_clamped(at->second, 1);
    }
  }
  return counted;
}

// The ore vein: spirit stones of the place's element.
void ore_vein(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // One roll serves both the amount and the adjective below, which keeps the text in step with the
  // yield.
  const luck l = roll_luck(hero);
  const int n = draw_count(pick(l, count_range{4, 5}, count_range{2, 3}, count_range{0, 1}));
  element e = element::gold;
  switch (checked(panel.sp).now_place) {
    case place::jingmi_hai: e = element::water; break;
    case place::leiting_hai: e = element::gold; break;
    case place::luoxia_gu: e = element::fire; break;
    case place::qingming_shan: e = element::ground; break;
    case place::taohuayuan: e = element::wood; break;
    default: e = element_tool::random_element(); break;
  }
  const int stone = element_tool::get_lingshi(e);
  const std::string name = or_empty(catalogue_item(item_type::lingbao, stone)->name);
  shown.info = std::string("你在探索的时候发现了一片") + pick(l, "丰富的", "", "贫瘠的") + name + "矿,";
  if (n > 0) {
    shown.info += compose("经过你一翻挖掘采集你收集到了{0}个{1}", {std::to_string(n), name});
    item::add_item_to_bag(hero, stone, item_type::lingbao, n);
  } else {
    shown.info += "可是没想到辛苦一场发现采集的灵石都是破碎没法用的,白费一场功夫";
  }
}

// Gives each counted id to the player and returns one formatted line per id.
std::string give_counted(player& hero, const std::vector<int>& drawn, const char* format) {
  std::string lines;
  // Bag and text are filled from the same counted pairs, so they cannot disagree. The format takes
  // the name as {0} and the count as {1}.
  for (const auto& [id, count] : count_by_first_appearance(drawn)) {
    item::add_item_to_bag(hero, id, item_type::lingbao, count);
    lines += compose(format, {catalogue_item(item_type::lingbao, id)->_name(), std::to_string(count)});
  }
  return lines;
}

// The herb ground: a point budget of alchemy materials.
void herb_ground(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  const luck l = roll_luck(hero);
  const int points = draw_count(pick(l, count_range{12, 19}, count_range{5, 11}, count_range{1, 3}));
  const std::vector<int> drawn = world.get_liandan_material(points);
  shown.info = std::string("你在探索的时候发现了一片") + pick(l, "丰富的", "", "贫瘠的") +
               "拥有灵宝的地方,经过你一翻辛苦采集你收集到了：\n" + give_counted(hero, drawn, "{0}{1}个  ");
  world.get_liandan_material_num = 0;
}

// The metal ground: draws of metal stones, and on a rich roll perhaps a core.
void metal_ground(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const luck l = roll_luck(hero);
  const int n = draw_count(pick(l, count_range{6, 9}, count_range{3, 5}, count_range{1, 3}));
  const auto& stones = item::goldstone_pool;
  std::vector<int> drawn;
  // Stones are drawn with replacement, so the same one can come up several times and is merged
  // when counted. The test for an empty pool avoids drawing an index from an empty range.
  for (int i = 0; i < n && !stones.empty(); ++i) {
    drawn.push_back(stones.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(stones.size())))));
  }
  bool core = false;
  if (l == luck::rich) {
    const auto points = static_cast<float>(std::llabs(static_cast<long long>(hero.fuyun)));
    // The core needs a rich roll first and then its own draw. At luck 10 that is 0.3 for the rich
    // roll and 0.3 for the core, 0.09 in all; at luck 0 the second chance is 0.
    core = engine::random::value() < 0.03f * points;
  }
  shown.info = std::string("你在探索的时候发现了一片") + pick(l, "丰富的", "", "贫瘠的") +
               "金石之地,经过你一翻挖掘采集你收集到了 " + give_counted(hero, drawn, "{0}{1}个 ");
  if (core) {
    item::add_item_to_bag(hero, ids::item::lingbao::shihe.id, item_type::lingbao, 1);
    shown.info += "令人惊喜的是你还无意间发现了一颗万年石核!";
  }
}

// The spirit ground: the player meditates and gains power in the main element.
void spirit_ground(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const luck l = roll_luck(hero);
  const int n = draw_count(pick(l, count_range{5, 14}, count_range{3, 9}, count_range{0, 4}));
  hero.element_add(n, element::physical);
  shown.info = compose("你在探索的时候发现了一片{0}蕴灵之地,你随即打坐修炼起来,经过一番吸收运转你感觉自己的灵力上升了(灵力+{1})",
                       {pick(l, "灵气充盈的", "", "灵炁贫瘠的"), std::to_string(n)});
}

// The inn on the road: how busy it looks tells its answers what kind of house it is.
void inn(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  world.event_ordinary_value1 = 0;
  const luck l = roll_luck(checked(panel.p));
  // Kept in the world state for what follows: 1 for a busy inn, 0 for an ordinary one and -2 for a
  // deserted one. Code that reads the value depends on these numbers.
  world.event_ordinary_value1 = l == luck::rich ? 1 : l == luck::poor ? -2 : 0;
  shown.info = std::string("你在探索途中碰见一家") + pick(l, "人气旺盛的", "普通的", "看起来冷清异常的") + "客栈,你选择:";
}

// ---- Exploration.

void ask_length(event_system& panel, event_talk& shown) {
  shown.info = "你打算在" + place_name(checked(panel.sp).now_place) + "探索多长时间呢？(一年的探索或许可能会碰到特别的奇遇呢)";
}

void set_out(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  const int level = world.event_ordinary_value1;
  // The length arrives in event_ordinary_value1, a field that other events such as the inn also
  // write, so it is checked before it indexes the tables below.
  if (level < 0 || level > 2) throw std::out_of_range("an exploration of length " + std::to_string(level));
  static constexpr std::array<const char*, 3> words = {"一季度", "半年", "一年"};
  static constexpr std::array<int, 3> seasons = {1, 2, 4};
  // The price is the maximum of action points times the seasons spent: with a maximum of 100, half
  // a year costs 200. The product is made in 64 bits and then clamped, so it cannot overflow.
  const int cost = clamp_to_int(static_cast<std::int64_t>(world.max_ac_point) * seasons.at(static_cast<std::size_t>(level)));
  // Paying comes before the chain is built. When it is refused the panel is destroyed and the
  // queue stays untouched.
  if (!game_base_ui::check_remove_ac_point(cost)) {
    engine::destroy(panel.object());
    return;
  }
  const std::string where = place_name(world.now_place);
  shown.info = std::string("你收拾好行装准备开始探索,接下来的") + words.at(static_cast<std::size_t>(level)) + "你都将在" + where + "进行探索";
  tanxian_creat(world, level);
}

// ---- Gathering.

struct find_row {
  int id;
  std::vector<int> materials;
  int low;
  // The count is drawn in [low, high_base - 3 x rank), or in [low, high_base) when fixed.
  int high_base;
  // When set, each step of rank lowers the upper bound by 3, so higher ranks come in smaller
  // numbers.
  bool by_rank;
  bool counts_peach_spring;
};

void gather(event_system& panel, event_talk& shown, const find_row& row) {
  // Runs before the test for materials, so the check is made even when the row has nothing to
  // find.
  if (row.counts_peach_spring) map_tool::check_taohuayuan(checked(panel.sp));
  if (row.materials.empty()) return;
  const int at = engine::random::range(0, static_cast<int>(row.materials.size()));
  const auto found = catalogue_item(item_type::lingbao, row.materials.at(static_cast<std::size_t>(at)));
  // With a base of 18 and a rank value of 2 the bound is 12, and the count falls between 1 and 11.
  // A fixed base of 4 gives 1 to 3.
  const int high = row.by_rank ? row.high_base - 3 * static_cast<int>(found->rank) : row.high_base;
  // A rare record whose bound falls to the low end still gives its one piece.
  const int count = engine::random::range(row.low, high);
  shown.info += found->_name() + "*" + std::to_string(count);
  item::add_item_to_bag(checked(panel.p), found->id, item_type::lingbao, count);
}

template <std::size_t N>
std::vector<int> ids_of(const std::array<ids::item_id, N>& list) {
  std::vector<int> found;
  for (const ids::item_id& named : list) found.push_back(named.id);
  return found;
}

// ---- The kun's carcass.

void kun_carcass(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  // A reference to the world's own pool: what is taken here is gone for the harvests that follow.
  auto& pool = world.kun_pool;
  // A carcass already stripped bare (a reopened harvest) gives nothing and changes nothing.
  if (pool.empty()) return;
  std::vector<int> harvest;
  // Takes 4 to 7 pieces, or fewer when the pool runs out first.
  const int k = engine::random::range(4, 8);
  for (int i = 0; i < k && !pool.empty(); ++i) {
    const int at = engine::random::range(0, static_cast<int>(pool.size()));
    harvest.push_back(pool.at(static_cast<std::size_t>(at)));
    pool.erase(pool.begin() + at);
  }
  // The one entry of the harvest that is a piece to wear, not a material.
  const int robe = ids::item::zhuangbei::chiling_pao.id;
  // The timer still holds its value from before this harvest, so 1 means the last one. The robe is
  // then handed over if no draw has taken it yet, so bad luck cannot make the player miss it.
  if (world.kun_timer == 1) {
    if (const auto at = std::find(pool.begin(), pool.end(), robe); at != pool.end()) {
      harvest.push_back(robe);
      pool.erase(at);
    }
  }
  player& hero = checked(panel.p);
  shown.info += "\n";
  for (const auto& [id, count] : count_by_first_appearance(harvest)) {
    // The robe belongs to another catalogue than the materials, so the kind has to be chosen for
    // each id, both for the bag and for the name.
    const item_type kind = id == robe ? item_type::zhuangbei : item_type::lingbao;
    item::add_item_to_bag(hero, id, kind, count);
    shown.info += compose("{0}*{1},", {catalogue_item(kind, id)->_name(), std::to_string(count)});
  }
  // Lowered after the robe test, which relies on the old value. From 1 it goes to 0, and the
  // activity is then removed from the map.
  world.kun_timer = add_clamped(world.kun_timer, -1);
  shown.info += compose("\n还能采集{0}次", {std::to_string(world.kun_timer)});
  if (world.kun_timer == 0) event_acdata::remove(world.area_maps.at(place::jingmi_hai), "采集鲲的尸体", 0);
}

// ---- Place events.

void log_map(const std::string& s) { screen().update_small_tips(s, small_tips_type::map, true); }

void add_place(std::vector<int>& region, int id, const std::string& log) {
  // A place already open is not listed twice, though the notice is shown each time.
  if (std::find(region.begin(), region.end(), id) == region.end()) region.push_back(id);
  log_map(log);
}

void peach_spring_opens(event_system& panel, event_talk&) {
  add_place(checked(panel.sp).yuezhou_map, place::taohuayuan, "解锁新地图:月州——桃花源");
  panel_of<travel_panels>(screen()).move_to_place("月州", place::taohuayuan, 0);
}

void smith_apprentice(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_body_art(2);
  hero.change_justice(-3);
  event_acdata::remove(checked(panel.sp).area_maps.at(place::jiuluo), "铁匠铺", 0);
  item::add_item_to_bag(hero, ids::item::gongfa::qingxin_zhou.id, item_type::gongfa, 1);
}

void bureau_headquarters(event_system& panel, event_talk&) {
  special_value& world = checked(panel.sp);
  auto& capital = world.area_maps.at(place::jiuluo);
  // The old entry goes first because its replacement at the end carries the same label; afterwards
  // the headquarters leads to putong_renwu.
  event_acdata::remove(capital, "山海司本部", 0);
  add_place(world.yuezhou_map, place::mishi_senlin, "解锁新地图:月州——迷失森林");
  add_place(world.qizhou_map, place::luoxia_gu, "解锁新地图:启州——炽热之墟");
  add_place(world.lanzhou_map, place::qingming_shan, "解锁新地图:岚州——风啸荒原");
  event_acdata::add(capital, "山海司本部", event::putong_renwu, 10);
}

void silk_thief(event_system& panel, event_talk& shown) {
  // The draw of 0 or 1 changes the story only; the silk and the cost are the same either way.
  shown.info += engine::random::range(0, 2) == 0 ? "结果被它跑了" : "他竟然打伤了斩妖卫但最后被赶到的八卦卫就地正法了";
  shown.info += ",你听闻后把丝绸拆开得到了些蜘蛛丝(获得蛛丝*5,财富-5)";
  player& hero = checked(panel.p);
  item::add_item_to_bag(hero, ids::item::lingbao::zhusi.id, item_type::lingbao, 5);
  hero.change_money(-5);
}

void disaster_task(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  // Members of this team are turned away before anything but the text is changed, so the notice
  // stays up.
  if (hero.team.teamtype == team_type::shanhai) {
    shown.info = "但是你作为山海司的人员被禁止参加这种任务";
    return;
  }
  shown.info = "你毅然决然的承接了平定" + world.world_nd.name + "的任务(到达相关州界范围内的任意一个地方即可在行动中挑战)";
  if (world.world_nd.type == nature_disaster_type::huangzai) {
    shown.info +=
        ",山海司发给你一个万象匣,并嘱托你在完成后一定要把蝗灾化身收容到里面才行。(获得万象匣*1),为了安全起见山海司的人在你身上放下了某种不知名的诅咒,在被施加诅咒之时你立马感受到了一种不适感,仿佛有一股来自天地间的力量紧紧的缠住了你......";
    item::add_item_to_bag(hero, ids::item::wupin::wanxiang_xia.id, item_type::wupin, 1);
    hero.add_buff(ids::buff::zainan_hufu, 0, 0);
  }
  event_acdata::remove(world.area_maps.at(place::jiuluo), "紧急榜文", 0);
  world.world_nd.is_task = true;
}

void tree_demon_delivered(event_system& panel, event_talk&) {
  special_value& world = checked(panel.sp);
  player& hero = checked(panel.p);
  add_place(world.yuezhou_map, place::mishi_shenchu, "解锁新地图:月州——迷失森林深处");
  event_acdata::remove(world.area_maps.at(place::jiuluo), "交付清除树妖", 0);
  auto& tasks = world.ordinary_task_list;
  // Closes the first listed task of small type 0 and no more; empty entries are skipped, and
  // without a match the list stays as it is.
  const auto first = std::find_if(tasks.begin(), tasks.end(), [](const std::shared_ptr<task>& t) { return t && t->small_type == 0; });
  if (first != tasks.end()) tasks.erase(first);
  hero.change_money(5);
  item::add_item_to_bag(hero, ids::item::danyao::ningyuan_dan.id, item_type::danyao, item_rank::blue, 1);
}

}  // namespace

const std::vector<int>& exploration_candidates() {
  static const std::vector<int> candidates = {event::kuangmai,     event::cuilian,       event::lingyao_zhidi,
                                              event::jinshi_zhidi, event::yunling_zhidi, event::youyi,
                                              event::julingzhen,   event::kezhan};
  return candidates;
}

void tanxian_creat(special_value& sp, int level) {
  if (level < 0 || level > 2) throw std::out_of_range("an exploration of length " + std::to_string(level));
  // A private copy, because drawn candidates are erased below and the shared list must stay whole
  // for the next exploration.
  std::vector<int> candidates = exploration_candidates();
  std::vector<int> chain;
  // Places, not entries: 3, 6 or 9. A special event uses two of them, so a full year with one has
  // eight entries: the special, the ambush and six ordinary events.
  const int length = 3 * level + 3;
  int left = length;
  if (level == 2 && !sp.tanxian_pool.empty() && engine::random::value() < 0.5f) {
    const int at = engine::random::range(0, static_cast<int>(sp.tanxian_pool.size()));
    chain.push_back(sp.tanxian_pool.at(static_cast<std::size_t>(at)));
    // Taken out of the world's own list, so that this entry cannot be drawn by a later
    // exploration.
    sp.tanxian_pool.erase(sp.tanxian_pool.begin() + at);
    left -= 2;
  }
  // Chances of the ambush by level. At level 2 it is practically certain, which leaves at most
  // eight places for the eight ordinary candidates.
  static constexpr std::array<float, 3> ambush = {0.25f, 0.4f, 1.0f};
  if (engine::random::value() < ambush.at(static_cast<std::size_t>(level))) {
    chain.push_back(ids::fight::difang_yaowu);
    --left;
  }
  // When every candidate is taken the chain stays one shorter.
  for (; left > 0 && !candidates.empty(); --left) {
    const int at = engine::random::range(0, static_cast<int>(candidates.size()));
    chain.push_back(candidates.at(static_cast<std::size_t>(at)));
    candidates.erase(candidates.begin() + at);
  }
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    // The partner is always a later entry, never the entry itself, which is what makes every event
    // move. From A, B, C the results are B, C, A or C, A, B. An empty chain or one of a single
    // entry skips the loop.
    const auto j = static_cast<std::size_t>(engine::random::range(static_cast<int>(i) + 1, static_cast<int>(chain.size())));
    std::swap(chain.at(i), chain.at(j));
  }
  // Added at the end, so events already queued stay ahead of the chain.
  sp.next_event.insert(sp.next_event.end(), chain.begin(), chain.end());
  // Counts the places of the trip rather than the entries of the chain: a full year makes nine
  // rounds even when a special event has shortened the chain to eight.
  for (int i = 0; i < length; ++i) {
    if (sp.now_place == place::mishi_shenchu) map_tool::check_taohuayuan(sp);
    if (sp.now_place == place::jingmi_hai) {
      map_tool::check_kun(sp);
      map_tool::check_leitinghai(sp);
    }
  }
}

void add_exploration_effects(event_effect_table& table) {
  table.add(event::kuangmai, ore_vein);
  table.add(event::lingyao_zhidi, herb_ground);
  table.add(event::jinshi_zhidi, metal_ground);
  table.add(event::yunling_zhidi, spirit_ground);
  table.add(event::kezhan, inn);
  table.add(event::tansuo, ask_length);
  table.add(event::tansuo_chufa, set_out);

  namespace lb = ids::item::lingbao;
  const std::vector<find_row> finds = {
      {event::caiji_caoyao_taohuayuan, ids_of(lb::taohuayuan_caoyao), 1, 18, true, false},
      {event::caiji_caoyao_luoxiagu, ids_of(lb::luoxiagu_caoyao), 1, 18, true, false},
      {event::caiji_caoyao_qingmingshan, ids_of(lb::qingmingshan_caoyao), 1, 18, true, false},
      {event::caiji_caoyao_mishi_senlin, ids_of(lb::mishi_senlin_caoyao), 1, 18, true, false},
      {event::caiji_cailiao_mishi_senlin, ids_of(lb::mishi_senlin_cailiao), 1, 4, false, false},
      {event::caiji_caoyao_mishi_shenchu, ids_of(lb::mishi_shenchu_caoyao), 1, 18, true, true},
      {event::caiji_cailiao_mishi_shenchu, ids_of(lb::mishi_shenchu_cailiao), 2, 5, false, true},
      {event::caiyao_leitinghai, ids_of(lb::leitinghai_yaocai), 1, 10, true, false},
  };
  for (const find_row& row : finds) {
    // The row is copied into the lambda because finds ends with this function, while the effect
    // lives on in the table.
    table.add(row.id, [row](event_system& panel, event_talk& shown) { gather(panel, shown, row); });
  }

  table.add(event::caiji_kun_shiti, kun_carcass);
  table.add(event::taohuayuan_geyao, peach_spring_opens);
  table.add(event::taohuayuan_yintu, peach_spring_opens);
  table.add(event::tiejiang_xuetu, smith_apprentice);
  table.add(event::caiyao_fenliang, [](event_system& panel, event_talk& shown) {
    if (!checked(panel.sp).is_chengxian) return;
    shown.info = "升为仙神的你只需派出自己的法身就可以采集草药了";
    panel.set_this_event_select({"采集草药"}, {event::caiyao_shouhuo});
  });
  table.add(event::zhusi_zei, silk_thief);
  table.add(event::shanhaisi_benbu, bureau_headquarters);
  table.add(event::zainan_renwu, disaster_task);
  table.add(event::mangqin, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    hero.change_intelligence(1);
    hero.change_money(-1);
  });
  table.add(event::qiwu, [](event_system& panel, event_talk& shown) {
    event_acdata::remove(checked(panel.sp).area_maps.at(place::mishi_shenchu), "起雾了", 0);
    shown.info += color_tool::get_tips_string("你觉得多在迷失森林深处探索下或许会知道桃花的源头在哪");
  });
  table.add(event::jiaofu_shuyao, tree_demon_delivered);
  table.add(event::zhengui_caoyao, [](event_system& panel, event_talk&) {
    event_acdata::remove(checked(panel.sp).area_maps.at(place::mishi_shenchu), "那有一个珍贵草药", 0);
  });
  // The shapes ahead on the nameless isle are a fight of their own; seeing them once takes the
  // activity away before the fight is prepared.
  if (const event_effect* fight = table.find(event::qianmian_renying)) {
    // A copy, because the pointer leads to the entry that is about to be replaced; the new effect
    // calls this copy after removing the activity.
    const event_effect prepare = *fight;
    table.replace(event::qianmian_renying, [prepare](event_system& panel, event_talk& shown) {
      event_acdata::remove(checked(panel.sp).area_maps.at(place::wuming_dao), "前面似乎有人影", 0);
      prepare(panel, shown);
    });
  }
  table.add(event::wusheng_jinseyinji, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    item::add_item_to_bag(hero, ids::item::lingbao::fengyu_huijin.id, item_type::lingbao, 1);
    hero.change_body_art(50);
    checked(panel.sp).is_wusheng_jinseyinji = true;
  });
}

}  // namespace game
