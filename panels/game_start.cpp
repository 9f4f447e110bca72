/*
 * Turns a confirmed character into a running life. game_start sets action points, luck and body
 * art kinds, then walks the held traits, each of which queues its event and may change the hero or
 * the world's pools. Opening events gather in the world's next_event list, where position matters,
 * so the steps that append or insert run in a set order. The trait combination is tried after the
 * single traits, and the first event is asked for once the queue, pools and teams are ready.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/int_conversion.hpp"
#include "engine/random.hpp"
#include "panels/action_panel.hpp"
#include "panels/new_life_panels.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/rebirth_level.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/map_tool.hpp"
#include "world/npc_tool.hpp"
#include "world/team.hpp"
#include "world/team_entity.hpp"
#include "world/timing_event.hpp"

// The start of a new life, once the attribute points are confirmed.
namespace game {

namespace {

// Erases the first match alone, so a value listed twice stays once; a value that is absent leaves
// the list as it was.
void remove_value(std::vector<int>& list, int value) {
  const auto at = std::find(list.begin(), list.end(), value);
  if (at != list.end()) list.erase(at);
}

// The trait combinations, tried in order: the traits held, the combination, its event.
struct combination {
  // All of these must be held; their order within the row has no effect.
  std::vector<int> traits;
  int id;
  int event;
};
// The order of the rows decides between overlapping combinations, because process_combo stops at
// the first that fits. A hero with traits 4, 6, 9 and 11 gets row 6 and never reaches row 13,
// which asks for 4 and 6 alone.
const std::vector<combination>& combinations() {
  namespace event = ids::event;
  static const std::vector<combination> table = {
      {{24, 25, 4}, 1, event::qingbai_zhishen},    {{18, 15}, 2, event::shanlin_mengshi},
      {{23, 16}, 3, event::yizheng_yixie},         {{9, 4, 24}, 4, event::yaohuang_tianyan},
      {{22}, 5, event::pingping_wuqi},             {{9, 6, 11}, 6, event::shanye_yaoru},
      {{25, 23, 13}, 7, event::xiedao_tianming},   {{25, 16, 13}, 8, event::zhengdao_tianming},
      {{14, 11}, 9, event::rujiang},               {{6, 15}, 10, event::shanye_jianer},
      {{30, 31}, 11, event::dan_ou},               {{40, 22}, 12, event::yuanyang_xiangqi},
      {{4, 6}, 13, event::shanye_tianyan},         {{60, 18}, 14, event::shoushan_liehu},
      {{61, 4}, 15, event::qingdeng_zhaogui},
  };
  return table;
}

}  // namespace

void new_life_panels::special_name_check() {
  player& hero = checked(ui().p);
  if (hero.name == "青禾客") {
    item::add_item_to_bag(hero, 4, item_type::fabao, 1);
    checked(ui().sp).is_special_name = true;
  }
}

void new_life_panels::process_combo() {
  player& hero = checked(ui().p);
  special_value& world = checked(ui().sp);
  for (const combination& row : combinations()) {
    const bool held = std::all_of(row.traits.begin(), row.traits.end(), [&](int t) { return hero.has_deskill(t); });
    // Row 5 asks for 22 as the only trait of the life.
    if (!held || (row.id == 5 && hero.this_deskills.size() != 1)) continue;
    hero.combo.push_back(row.id);
    world.next_event.push_back(row.event);
    // One combination at most is granted per call; without this stop, a later row whose traits are
    // also held would queue its event as well.
    break;
  }
  // The handbook outlives the single life, so the stored copy is loaded, given the ids it lacks
  // and saved again. An id already in it isn't added a second time.
  player_data data = player_data::load();
  for (int id : hero.combo) {
    if (std::find(data.combo_handbook_data.begin(), data.combo_handbook_data.end(), id) ==
        data.combo_handbook_data.end()) {
      data.combo_handbook_data.push_back(id);
    }
  }
  player_data::save(data);
}

void new_life_panels::game_start() {
  game_base_ui& controller = ui();
  player& hero = checked(controller.p);
  special_value& world = *controller.sp;
  special_name_check();
  map_tool::move("中州", 0);
  action_panel& actions = panel_of<action_panel>(controller);
  actions.display_ac_plane();
  actions.ac_plane->set_active(false);

  // The base is 40 with the first trait and 60 without it, and the second adds 15. Holding both
  // gives 55, so the life starts with 4 * 55 = 220 points, which is why ac_point is worked out
  // after both adjustments.
  world.max_ac_point = hero.has_deskill(ids::deskill::tiruo_duobing) ? 40 : 60;
  if (hero.has_deskill(ids::deskill::jingli_chongpei)) world.max_ac_point += 15;
  world.ac_point = 4 * world.max_ac_point;
  hero.fuyun = engine::random::range(-5, 5);

  std::vector<int> kinds = {0, 1, 2, 3, 4, 5, 6, 7};
  // Draws three different kinds: each one drawn is erased, so the next draw works on a shorter
  // list. The bound is the current size, and the result serves directly as an index, so range must
  // leave its upper bound out.
  for (int i = 0; i < 3; ++i) {
    const int at = engine::random::range(0, static_cast<int>(kinds.size()));
    hero.can_study_body_art_skill.push_back(kinds.at(static_cast<std::size_t>(at)));
    kinds.erase(kinds.begin() + at);
  }

  world.next_event.push_back(engine::random::range(0, 2) == 1 ? ids::event::kaichang_jiming
                                                              : ids::event::kaichang_pomiao);
  world.next_event.push_back(ids::event::shijie_jieshao);

  bool has_identity = false;
  // Walks a copy, so a change to the hero's own trait list inside the loop can't invalidate the
  // iteration.
  for (int id : std::vector<int>(hero.this_deskills)) {
    // Trait ids count from 1 while the table counts from 0: id 24 reads entry 23. An id outside
    // the table throws.
    const deskill& trait = all_deskill.value().at(static_cast<std::size_t>(id - 1));
    // One special trait is enough to leave out the race's own opening event further down.
    if (trait.is_special) has_identity = true;
    world.next_event.push_back(trait.event_id);
    switch (id) {
      case 2:
        world.cant_add_team_pool.push_back(team_type::shanhai);
        world.next_event.push_back(ids::event::sixiang_wei_lanlu);
        break;
      case 3:
        remove_value(world.ordinary_event_pool, 373);
        life_skill::add_skill(hero, 0, 1);
        break;
      case 6:
        world.next_event.push_back(ids::event::tiaoshui_kanchai);
        world.add_extra_activaty(6);
        break;
      case 23:
        world.timing_list.push_back(std::make_shared<timing_event>(ids::event::moluo_huisheng, engine::random::range(4, 8)));
        remove_value(world.ordinary_event_pool, 92);
        break;
      case 57: hero.eat_danyao_num = 30; break;
      case 59: hero.life = 100; break;
      case 61: world.zhaogui_max_num = engine::add_clamped(world.zhaogui_max_num, 10); break;
      case 62:
        hero.change_team(team_type::shiyue);
        hero.change_body_art(20);
        hero.element_add(20, element::physical);
        map_tool::move("月州", 22);
        break;
      case 63:
        map_tool::move("月州", 22);
        hero.change_team(team_type::shiyue);
        // A newcomer of 蚀月 brings two young gu and a rank-3 unit of every poison they eat.
        if (const auto insects = item::get_item_list(item_type::poisonous_insects); insects && !insects->empty()) {
          // The two draws are independent, so both may give the same kind.
          for (int n = 0; n < 2; ++n) {
            item::add_item_to_bag(hero, engine::random::range(0, static_cast<int>(insects->size())),
                                  item_type::poisonous_insects, item_rank::white, 1);
          }
        }
        for (int poison : team::duchong) item::add_item_to_bag(hero, poison, item_type::lingbao, item_rank::blue, 1);
        break;
      case 69: hero.fuyun += 25; break;
      case 70: hero.fuyun -= 20; break;
      default: break;
    }
  }
  if (!has_identity) {
    // Index 2 lies behind the two opening events pushed above. If the queue was empty on entry,
    // the race's event therefore comes right after them and ahead of the trait events.
    const auto at = world.next_event.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(world.next_event.size()));
    switch (hero.this_race) {
      case race::man: world.next_event.insert(at, ids::event::chatan_laofu); break;
      case race::sprite: world.next_event.insert(at, ids::event::xueye_bishi); break;
      case race::doll: world.next_event.insert(at, ids::event::yaopu_qiuche); break;
      default: break;
    }
  }
  if (hero.has_deskill(ids::deskill::yueshi) || hero.this_race == race::sprite) {
    world.next_event.push_back(ids::event::heimao_qiangtou);
    world.next_event.push_back(ids::event::neidan_xiulian);
  }
  // Runs after the trait and race events are queued, so the combination's event lands behind them.
  process_combo();
  if (hero.gender == gender_type::female) remove_value(world.ordinary_event_pool, 139);
  if (hero.this_race == race::doll) world.cant_add_team_pool.push_back(team_type::shanhai);
  team_entity::team_start();
  for (int trait : {62, 63}) {
    if (hero.has_deskill(trait)) team_entity::change_team_heart_value(team_type::shiyue, 20);
  }
  controller.process_year();
  controller.process_season();
  controller.creat_next_event();

  int spent = 0;
  for (int id : hero.this_deskills) spent = engine::add_clamped(spent, all_deskill.value().at(static_cast<std::size_t>(id - 1)).point);
  // What is left is 10 plus the rebirth level, less the cost of the held traits. With level 3 and
  // traits costing 4 and 2, that is 13 - 6 = 7.
  controller.max_point = engine::add_clamped(10, player_data::load().rebirth_level_of(ids::shell::rebirth_level::trait_points)) - spent;
  npc_tool::npc_start();
  world.nd_pool.push_back(nature_disaster_type::huangzai);
  // Drops the loaded trait table, so every read through all_deskill.value() in this function has
  // to stand above this line.
  all_deskill.reset();
  close_steps();
}

}  // namespace game
