/*
 * Builds the list of activities as rows of buttons and carries out the one that is pressed.
 * display_ac_plane makes the rows from the player, the world state and the current place, and
 * hands each a callback that may run long after the rebuild. Callbacks that cost points charge
 * them first and open an event or another panel only if the charge went through. display_ac_plane
 * is a toggle, so code that wants fresh rows on a shown panel hides ac_plane first and then calls
 * it.
 */
#include "panels/action_panel.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "panels/alchemy_panel.hpp"
#include "panels/crafting_panels.hpp"
#include "panels/selling_panels.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/int_conversion.hpp"
#include "world/jingjie.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The new row's child 0 must carry the text and the row itself the button. The callback is moved
// into the listener, so the row keeps it after the caller has returned.
void entry(game_base_ui& ui, engine::game_object& parent, const std::string& caption, std::function<void()> press) {
  const auto row = engine::instantiate(ui.ordinary_black_small_button, parent);
  row->child(0)->get_component<engine::text>()->value = caption;
  row->get_component<engine::button>()->on_click.add_listener(std::move(press));
}

// Joins name and price for display: a point of 30 gives "name|30". The number is text only; what
// is really charged depends on the callback passed to entry.
std::string priced(const std::string& name, int point) { return compose("{0}|{1}", {name, std::to_string(point)}); }

// The queued runs of events 319 and 383 keep the extra activities away.
constexpr int queued_run_a = ids::new_life::event::queued_run;
constexpr int queued_run_b = ids::event::huanrong_xiaoshi;

}  // namespace

void action_panel::build_in_view(engine::game_object& view) {
  auto panel = game_panel(view, "ac_plane", false);
  ac_plane = panel;
  default_ac_transform = holder(*panel, "default_ac_transform");
  place_ac_transform = holder(*panel, "place_ac_transform");
}

void action_panel::awake() {
  const auto panel = self<action_panel>();
  // The activities of an event panel's outcome may have changed: a shown panel is rebuilt.
  ui().on_event_panel_closed.add([panel] {
    // A hidden panel is left alone, because display_ac_plane would open it.
    if (panel->ac_plane->active_self()) {
      // Without this the next call would see a shown panel and only hide it, leaving the old rows
      // in place.
      panel->ac_plane->set_active(false);
      panel->display_ac_plane();
    }
  });
  ui().on_player_moved.add([panel] { panel->display_ac_plane(); });
}

void action_panel::start() { bind_click(ac_display_button, self<action_panel>(), &action_panel::display_ac_plane); }

void action_panel::ac_button(int point, int event_id, int special_id) {
  // A refused charge ends the call before any event or panel opens.
  if (!game_base_ui::check_remove_ac_point(point)) return;
  if (special_id == 2) {
    panel_of<selling_panels>(ui()).god_item_add_plane->set_active(true);
  } else if (special_id == 1) {
    panel_of<crafting_panels>(ui()).all_creat_item_plane->set_active(true);
  } else if (special_id == 0) {
    // This event opens the forging panel as well, and then goes on to creat_event with -4 instead
    // of its own id.
    if (event_id == ids::event::tiejiangpu) {
      panel_of<crafting_panels>(ui()).all_creat_item_plane->set_active(true);
      event_id = -4;
    }
    ui().creat_event(event_id);
    ac_plane->set_active(false);
    display_ac_plane();
  }
}

// Hides a shown panel and returns; otherwise it empties both lists, fills them again and shows the
// panel last, once every row is in place.
void action_panel::display_ac_plane() {
  if (ac_plane->active_self()) {
    ac_plane->set_active(false);
    return;
  }
  game_base_ui& screen_ui = ui();
  screen_ui.close_main_planes(2);
  // Both holders are emptied first, or each opening would add a second set of rows below the old
  // one.
  for (const auto& row : default_ac_transform->children()) engine::destroy(row);
  for (const auto& row : place_ac_transform->children()) engine::destroy(row);
  const auto screen = self<action_panel>();
  player& hero = checked(screen_ui.p);
  special_value& world = checked(screen_ui.sp);
  engine::game_object& fixed = default_ac_transform.get();
  // A paid activity that opens its event and rebuilds the panel.
  const auto paid = [screen](int cost, int event) {
    // Cost and event are captured by value, since the press comes after this function's locals are
    // gone.
    return [screen, cost, event] {
      if (!game_base_ui::check_remove_ac_point(cost)) return;
      screen->ui().creat_event(event);
      screen->ac_plane->set_active(false);
      screen->display_ac_plane();
    };
  };
  // A saved point budget may stand anywhere up to the int limit: the price stops there too.
  const int training = clamp_to_int(std::int64_t{4} * world.max_ac_point);
  entry(screen_ui, fixed, priced("修炼灵力", training), [screen, training] { screen->ac_button(training, ids::new_life::event::xiulian_lingli, 0); });
  entry(screen_ui, fixed, priced("锻炼身体", training), [screen, training] { screen->ac_button(training, ids::new_life::event::duanlian_shenti, 0); });
  entry(screen_ui, fixed, "遗忘技能|0", paid(0, ids::event::yiwang_jineng));
  if (hero.age >= 120 && !world.is_chengxian) entry(screen_ui, fixed, "挑战天谴|0", paid(0, ids::fight::tianqian));
  const auto free_realm = hero.find_jingjie(team_type::none);
  // The realm pointer is tested before it is read. Body art or strength alone is enough: with a
  // threshold of 100, body art 100 and strength 0 pass. The player must also be without a team,
  // the realm's rank at most 5 and the cooldown below 1.
  if (free_realm && (hero.body_art >= free_realm->get_jingjie_xianzhi() || hero.strength >= free_realm->get_jingjie_xianzhi()) &&
      free_realm->rank <= 5 && hero.team.teamtype == team_type::none && world.jingjie_cd < 1) {
    // The 30 stands twice, in the caption and in the charge, and both must change together. The
    // same goes for the other rows with a price written into their text.
    entry(screen_ui, fixed, "突破散修境界|30", paid(30, ids::new_life::event::tupo_sanxiu));
  }
  // A sprite keeps this row even once is_chengxian is set; a holder of the trait loses it then.
  if (hero.this_race == race::sprite || (hero.has_deskill(ids::deskill::yueshi) && !world.is_chengxian)) {
    entry(screen_ui, fixed, "内丹修炼地点|0", paid(0, ids::new_life::event::neidan_didian));
  }
  if (hero.this_race == race::man && !world.is_chengxian) entry(screen_ui, fixed, "武行修炼|60", paid(60, ids::event::wuxing));
  if (!world.is_chengxian) entry(screen_ui, fixed, "随处转转|30", paid(30, ids::event::ordinary));
  if (world.is_chengxian && hero.age > 1000) entry(screen_ui, fixed, "结束转生", [] { main_manager::toreward(); });

  const auto& queue = world.next_event;
  // One of the two ids anywhere in the queue drops the whole extra list. The fixed rows above and
  // the place rows below are not affected.
  const bool run_queued = std::find(queue.begin(), queue.end(), queued_run_a) != queue.end() ||
                          std::find(queue.begin(), queue.end(), queued_run_b) != queue.end();
  if (!run_queued) {
    for (const event_acdata& extra : world.extra_activaty_list) {
      // Point and event are copied out of the list entry, so the callbacks do not depend on the
      // list staying unchanged until the press.
      const int point = extra.point;
      const int event = extra.event_id;
      if (extra.name == "炼丹药") {
        entry(screen_ui, fixed, extra.name + "|0", [screen] { panel_of<alchemy_panel>(screen->ui()).open_liandan_plane(); });
      } else if (extra.name == "打造物品") {
        entry(screen_ui, fixed, extra.name + "|30", [screen, point] { screen->ac_button(point, 0, 1); });
      } else if (extra.name == "采集材料") {
        // Caption and charge are both 0 here, whatever point the entry carries.
        entry(screen_ui, fixed, extra.name + "|0", [screen, event] { screen->ac_button(0, event, 0); });
      } else if (extra.name == "出售物品") {
        entry(screen_ui, fixed, extra.name + "|0", [screen] { panel_of<selling_panels>(screen->ui()).solt_item_plane->set_active(true); });
      } else if (extra.name == "黑市拍卖场") {
        if (world.is_chengxian) continue;
        entry(screen_ui, fixed, priced(extra.name, point), [screen, point, event] {
          // The number of goods is set before ac_button, which may open the event at once. The
          // trait is looked up at the press, not when the row is built.
          checked(screen->ui().sp).paimai_good_num = checked(screen->ui().p).has_deskill(ids::deskill::paimai_changke) ? 10 : 5;
          screen->ac_button(point, event, 0);
        });
      } else if (extra.name == "神器养成") {
        entry(screen_ui, fixed, priced(extra.name, point), [screen, point] { screen->ac_button(point, 0, 2); });
      } else if (!world.is_chengxian) {
        // Names not handled above get an ordinary paid row, but only while is_chengxian is unset.
        entry(screen_ui, fixed, priced(extra.name, point), [screen, point, event] { screen->ac_button(point, event, 0); });
      }
    }
  }

  engine::game_object& places = place_ac_transform.get();
  // The place is checked at both ends before it is used as an index, so a negative or too large
  // now_place simply gives no place rows.
  if (!world.is_chengxian && world.now_place >= 0 && world.now_place < static_cast<int>(world.area_maps.size())) {
    for (const event_acdata& here : world.area_maps.at(static_cast<std::size_t>(world.now_place))) {
      const int point = here.point;
      const int event = here.event_id;
      entry(screen_ui, places, priced(here.name, point), [screen, point, event] { screen->ac_button(point, event, 0); });
    }
  }
  const nature_disaster& disaster = world.world_nd;
  // The place name is searched for inside the label's text, so a longer label still matches. The
  // test for an empty name is needed because find reports an empty string as found in any text.
  if (disaster.type != nature_disaster_type::none && disaster.monster_hp > 0 && !disaster.place.empty() &&
      screen_ui.now_stay_name->value.find(disaster.place) != std::string::npos && disaster.is_task) {
    const int fight = disaster.fight_id;
    entry(screen_ui, places, compose("平定{0}|{1}", {disaster.name, "30"}), [screen, fight] { screen->ac_button(30, fight, 0); });
  }
  ac_plane->set_active(true);
}

}  // namespace game
