#include <algorithm>
#include <functional>
#include <string>

#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/jingjie.hpp"
#include "world/text_format.hpp"

// The action panel: the fixed activities, the extra ones, and those of the place where the
// player stands.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& view) {
  auto panel = game_panel(view, "ac_plane", false);
  ui.ac_plane = panel;
  ui.default_ac_transform = holder(*panel, "default_ac_transform");
  ui.place_ac_transform = holder(*panel, "place_ac_transform");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.ac_display_button, screen, &game_base_ui::display_ac_plane);
}

void entry(game_base_ui& ui, engine::game_object& parent, const std::string& caption, std::function<void()> press) {
  const auto row = engine::instantiate(ui.ordinary_black_small_button, parent);
  row->child(0)->get_component<engine::text>()->value = caption;
  row->get_component<engine::button>()->on_click.add_listener(std::move(press));
}

std::string priced(const std::string& name, int point) { return compose("{0}|{1}", {name, std::to_string(point)}); }

// The queued runs of events 319 and 383 keep the extra activities away.
constexpr int queued_run_a = ids::new_life::event::queued_run;
constexpr int queued_run_b = ids::event::huanrong_xiaoshi;

}  // namespace

const panel_group action_panel{&build, nullptr, &bind};

void game_base_ui::ac_button(int point, int event_id, int special_id) {
  if (!check_remove_ac_point(point)) return;
  if (special_id == 2) {
    god_item_add_plane->set_active(true);
  } else if (special_id == 1) {
    all_creat_item_plane->set_active(true);
  } else if (special_id == 0) {
    if (event_id == ids::event::tiejiangpu) {
      all_creat_item_plane->set_active(true);
      event_id = -4;
    }
    creat_event(event_id);
    ac_plane->set_active(false);
    display_ac_plane();
  }
}

void game_base_ui::display_ac_plane() {
  if (ac_plane->active_self()) {
    ac_plane->set_active(false);
    return;
  }
  close_main_planes(2);
  for (const auto& row : default_ac_transform->children()) engine::destroy(row);
  for (const auto& row : place_ac_transform->children()) engine::destroy(row);
  const auto screen = self<game_base_ui>();
  player& hero = checked(p);
  special_value& world = checked(sp);
  engine::game_object& fixed = default_ac_transform.get();
  // A paid activity that opens its event and rebuilds the panel.
  const auto paid = [screen](int cost, int event) {
    return [screen, cost, event] {
      if (!check_remove_ac_point(cost)) return;
      screen->creat_event(event);
      screen->ac_plane->set_active(false);
      screen->display_ac_plane();
    };
  };
  const int training = 4 * world.max_ac_point;
  entry(*this, fixed, priced("修炼灵力", training), [screen, training] { screen->ac_button(training, ids::new_life::event::xiulian_lingli, 0); });
  entry(*this, fixed, priced("锻炼身体", training), [screen, training] { screen->ac_button(training, ids::new_life::event::duanlian_shenti, 0); });
  entry(*this, fixed, "遗忘技能|0", paid(0, ids::event::yiwang_jineng));
  if (hero.age >= 120 && !world.is_chengxian) entry(*this, fixed, "挑战天谴|0", paid(0, ids::fight::tianqian));
  const auto free_realm = hero.find_jingjie(team_type::none);
  if (free_realm && (hero.body_art >= free_realm->get_jingjie_xianzhi() || hero.strength >= free_realm->get_jingjie_xianzhi()) &&
      free_realm->rank <= 5 && hero.team.teamtype == team_type::none && world.jingjie_cd < 1) {
    entry(*this, fixed, "突破散修境界|30", paid(30, ids::new_life::event::tupo_sanxiu));
  }
  if (hero.this_race == race::sprite || (hero.has_deskill(ids::deskill::yueshi) && !world.is_chengxian)) {
    entry(*this, fixed, "内丹修炼地点|0", paid(0, ids::new_life::event::neidan_didian));
  }
  if (hero.this_race == race::man && !world.is_chengxian) entry(*this, fixed, "武行修炼|60", paid(60, ids::event::wuxing));
  if (!world.is_chengxian) entry(*this, fixed, "随处转转|30", paid(30, ids::event::ordinary));
  if (world.is_chengxian && hero.age > 1000) entry(*this, fixed, "结束转生", [] { main_manager::toreward(); });

  const auto& queue = world.next_event;
  const bool run_queued = std::find(queue.begin(), queue.end(), queued_run_a) != queue.end() ||
                          std::find(queue.begin(), queue.end(), queued_run_b) != queue.end();
  if (!run_queued) {
    for (const event_acdata& extra : world.extra_activaty_list) {
      const int point = extra.point;
      const int event = extra.event_id;
      if (extra.name == "炼丹药") {
        entry(*this, fixed, extra.name + "|0", [screen] { screen->liandan_plane->set_active(true); });
      } else if (extra.name == "打造物品") {
        entry(*this, fixed, extra.name + "|30", [screen, point] { screen->ac_button(point, 0, 1); });
      } else if (extra.name == "采集材料") {
        entry(*this, fixed, extra.name + "|0", [screen, event] { screen->ac_button(0, event, 0); });
      } else if (extra.name == "出售物品") {
        entry(*this, fixed, extra.name + "|0", [screen] { screen->solt_item_plane->set_active(true); });
      } else if (extra.name == "黑市拍卖场") {
        if (world.is_chengxian) continue;
        entry(*this, fixed, priced(extra.name, point), [screen, point, event] {
          checked(screen->sp).paimai_good_num = checked(screen->p).has_deskill(ids::deskill::paimai_changke) ? 10 : 5;
          screen->ac_button(point, event, 0);
        });
      } else if (extra.name == "神器养成") {
        entry(*this, fixed, priced(extra.name, point), [screen, point] { screen->ac_button(point, 0, 2); });
      } else if (!world.is_chengxian) {
        entry(*this, fixed, priced(extra.name, point), [screen, point, event] { screen->ac_button(point, event, 0); });
      }
    }
  }

  engine::game_object& places = place_ac_transform.get();
  if (!world.is_chengxian && world.now_place >= 0 && world.now_place < static_cast<int>(world.area_maps.size())) {
    for (const event_acdata& here : world.area_maps.at(static_cast<std::size_t>(world.now_place))) {
      const int point = here.point;
      const int event = here.event_id;
      entry(*this, places, priced(here.name, point), [screen, point, event] { screen->ac_button(point, event, 0); });
    }
  }
  const nature_disaster& disaster = world.world_nd;
  if (disaster.type != nature_disaster_type::none && disaster.monster_hp > 0 && !disaster.place.empty() &&
      now_stay_name->value.find(disaster.place) != std::string::npos && disaster.is_task) {
    const int fight = disaster.fight_id;
    entry(*this, places, compose("平定{0}|{1}", {disaster.name, "30"}), [screen, fight] { screen->ac_button(30, fight, 0); });
  }
  ac_plane->set_active(true);
}

}  // namespace game
