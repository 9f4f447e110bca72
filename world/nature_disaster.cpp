/*
 * Runs at most one world disaster at a time as a yearly state machine. world_nd in special_value
 * holds the running one, and its type tells whether there is one. Each yearly step draws a kind
 * from nd_pool and starts it, counts another year with a line of news, or ends it. Nothing here
 * lowers monster_hp or sets is_task; they are read to choose the news and the ending.
 */
#include "world/nature_disaster.hpp"

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/place.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {

namespace {

// The age past which the world's disasters begin.
constexpr int disaster_age = 40;
// The chance that a disaster whose task failed comes back later.
constexpr float comeback_chance = 0.2f;
// More than anyone carries: taking the bureau's caskets back takes them all.
constexpr int all_pieces = 1000;

void weather_line(const std::string& s) { live_game().update_small_tips(s, small_tips_type::weather, true); }

// A kind without a branch comes back with type none, which the yearly step reads as no disaster,
// so a new kind needs its own branch.
nature_disaster make_disaster(nature_disaster_type kind, special_value& sp) {
  nature_disaster made;
  if (kind == nature_disaster_type::huangzai) {
    made.type = nature_disaster_type::huangzai;
    made.max_year = 5;
    made.monster_hp = 1'000'000.0f;
    made.monster_max_hp = 1'000'000.0f;
    made.name = "蝗灾";
    made.fight_id = ids::event::huangzai_fight;
    // Must come before the next line, which takes the disaster's place from now_zhou_name.
    sp.zhou_name_random();
    made.place = sp.now_zhou_name;
  }
  return made;
}

void start_disaster(special_value& sp) {
  if (sp.nd_pool.empty()) return;
  const int index = engine::random::range(0, static_cast<int>(sp.nd_pool.size()));
  const nature_disaster_type kind = sp.nd_pool.at(static_cast<std::size_t>(index));
  // A drawn kind leaves the pool, so it cannot strike again unless end_disaster puts it back.
  sp.nd_pool.erase(sp.nd_pool.begin() + index);
  nature_disaster made = make_disaster(kind, sp);
  sp.area_maps.at(ids::place::jiuluo).emplace_back("紧急榜文", ids::event::jinji_bangwen, 10);
  sp.world_nd = made;
  weather_line("据说" + made.place + "府正在爆发" + made.name + ",在九罗城山海司正在招揽有志之士希望前去平定");
}

// The bureau's curse on one who took its task and let the disaster slip away.
void punish_failed_task(player& p) {
  for (const auto& realm : std::vector(p.jingjie_list)) {
    if (checked(realm).rank < 2) continue;
    p.remove_jingjie(realm->type, 1);
    p.element_add(0, element::physical);
  }
  p.remove_buff(ids::buff::zainan_hufu);
  item::remove_item(p.bag, ids::item::wupin::wanxiang_xia.id, item_type::wupin, all_pieces);
}

void end_disaster(special_value& sp) {
  nature_disaster& nd = sp.world_nd;
  // Saved before the type is cleared, because the comeback below still needs the kind.
  const nature_disaster_type kind = nd.type;
  nd.type = nature_disaster_type::none;
  event_acdata::remove(sp.area_maps.at(ids::place::jiuluo), "紧急榜文", 0);
  // A beaten monster ends without news or curse, and its kind does not return to the pool.
  if (nd.monster_hp <= 0.0f) return;
  if (!nd.is_task) {
    weather_line("听说" + nd.place + "府的" + nd.name + "已经被四象卫镇压了");
    return;
  }
  // Reached only when the task was taken and the monster still lives.
  if (engine::random::value() < comeback_chance) sp.nd_pool.push_back(kind);
  weather_line(nd.place + "府的" + nd.name +
               "已经销声匿迹了,不知道它是被某位高人秘密镇压了还是只是暂时隐藏了起来(山海司因为你并未完成任务操控诅咒对你造成修为"
               "大减效果(所有修为降低一级))");
  punish_failed_task(main_player());
}

}  // namespace

void nature_disaster::process_world_nature_disaster() {
  if (main_player().age <= disaster_age) return;
  special_value& sp = world_state();
  nature_disaster& nd = sp.world_nd;
  if (nd.type == nature_disaster_type::none) {
    start_disaster(sp);
    return;
  }
  nd.now_year = add_clamped(nd.now_year, 1);
  // With a max_year of 5 the starting call counts nothing, the next four bring yearly news and the
  // fifth ends the disaster.
  if (nd.now_year == nd.max_year) {
    end_disaster(sp);
    return;
  }
  if (nd.monster_hp > 0.0f) {
    weather_line(nd.place + "府百姓深受" + nd.name + "的侵扰影响苦不堪言");
  } else {
    weather_line(nd.place + "府百姓因为你降伏了" + nd.name + "而歌颂你的功德(香火+1)");
    // Paid for each year left after the victory: a monster beaten between counts 1 and 2 of 5 pays
    // at 2, 3 and 4.
    sp.extra_xianghuo = add_clamped(sp.extra_xianghuo, 1);
  }
}

}  // namespace game
