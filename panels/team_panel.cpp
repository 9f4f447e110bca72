/*
 * Builds and fills the sect panel, which offers membership to a player without a sect and shows a
 * member's status and activities. Each opening chooses one of the two views from the player's
 * current sect and fills it again from the player and world state. The buttons made here charge
 * action points and then join a sect, start an event or hand over to the action panel. Their
 * handlers run long after the view was built, so they keep copies of costs and ids but look up the
 * screen again at the click.
 */
#include "panels/team_panel.hpp"

#include <array>
#include <string>

#include "panels/action_panel.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/sect.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/map_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// Joining costs this many action points, whether the sect accepts or not.
constexpr int join_cost = 15;
// Each cost feeds both the button's caption and the charge made on the click, so the two agree.
constexpr int ghost_festival_cost = 60;
constexpr int sect_shop_cost = 20;
constexpr int sect_breakthrough_cost = 30;
constexpr int give_gu_cost = 10;
constexpr int sect_library_cost = 30;
// The ghost festival falls in this season.
constexpr int ghost_festival_season = 2;
// A sect's own realm may be broken through up to this rank.
constexpr int breakthrough_top_rank = 5;
// The sect bases from place 12 on, in place order; every other place offers the bureau.
constexpr int first_base_place = 12;
// The order is the mapping: offered_team uses place minus first_base_place as the position, so
// moving an entry changes which sect a place offers.
constexpr std::array base_offers = {team_type::jianyi, team_type::shanhai, team_type::fengu, team_type::hehuan,
                                    team_type::wangui};

// The sect panel's place among the main panels.
constexpr int own_index = 1;

const char* const heaven_names[] = {"一重天", "二重天", "三重天", "四重天", "五重天",
                                    "六重天", "七重天", "八重天", "九重天"};

// An unknown id, a missing fire list or an empty entry gives an empty string, so one bad id cannot
// stop the summary from being built.
std::string fire_name(int id) {
  const auto fires = item::get_item_list(item_type::fire);
  if (!fires || id < 0 || static_cast<std::size_t>(id) >= fires->size()) return "";
  const std::shared_ptr<item> entry = fires->at(static_cast<std::size_t>(id));
  return entry ? entry->_name() : "";
}

}  // namespace

void team_panel::build_in_view(engine::game_object& view) {
  auto panel = game_panel(view, "team_plane", false);
  team_plane = panel;
  auto join = game_panel(*panel, "add_team_plane", false);
  add_team_plane = join;
  add_team_tips = game_label(*join, "add_team_tips", "");
  add_team_button = game_button(*join, "add_team_button", "加入");
  auto member = game_panel(*panel, "team_main_plane", false);
  team_main_plane = member;
  team_info = game_label(*member, "team_info", "");
  team_base_ac_transform = holder(*member, "team_base_ac_transform");
  team_ac_transform = holder(*member, "team_ac_transform");
  close_team_button = game_close_button(*panel, "close_team_button", "关闭");
}

void team_panel::start() { bind_click(team_button, self<team_panel>(), &team_panel::team_button_click); }

// Place 12 gives position 0, jianyi, and place 15 gives position 3, hehuan. Place 11 gives -1 and
// place 17 gives 5, both outside the table, so they fall back to shanhai.
team_type team_panel::offered_team(int place) {
  const int at = place - first_base_place;
  // The test for a negative position must come before the cast, which would turn -1 into a huge
  // unsigned number.
  if (at >= 0 && static_cast<std::size_t>(at) < base_offers.size()) {
    return base_offers.at(static_cast<std::size_t>(at));
  }
  return team_type::shanhai;
}

// Opening closes the other main panels and fills the matching view before the panel is shown;
// closing skips that work and only hides it.
void team_panel::team_button_click() {
  if (!team_plane->active_self()) {
    ui().close_main_planes(own_index);
    if (checked(ui().p).team.teamtype == team_type::none) {
      build_join_offer();
    } else {
      build_member_view();
    }
  }
  team_plane->set_active(!team_plane->active_self());
}

void team_panel::build_join_offer() {
  game_base_ui& screen = ui();
  const special_value& world = checked(screen.sp);
  const team_type offer = offered_team(world.now_place);
  add_team_tips->value =
      "你还没有门派,想要加入门派请到门派的所在地选择加入(在非门派所在地可以选择山海司进行加入)\n你确定要加入" +
      team::get_team_name(offer) +
      "吗？\n门派对应所在地:\n山海司:中州/九州\n万鬼宗:浅州\n合欢坊:中州\n剑一阁:岚州\n焚谷教:启州\n";
  // The partner's plea is only a message: the offer below is still built and can still be
  // accepted.
  if (offer == team_type::shanhai && partner_tool::check_contains_partner(ids::partner::jingyao)) {
    screen.update_small_tips(
        world.is_konw_jiaoren_id
            ? "靖瑶发现你有想进入山海司的想法便极力地劝你不要进入山海司,你也知晓她的身份加入山海司是十分麻烦的。"
            : "靖瑶发现你有想进入山海司的想法表现得十分恐惧,她极力地劝你不要进入山海司,情急之下眼泪不停的往下落",
        small_tips_type::character, true);
  }
  // The join button outlives each opening, so the old listener has to go first. Otherwise one
  // click after three openings would run three handlers, each trying to charge the cost and join.
  add_team_button->on_click.remove_all_listeners();
  const auto panel = self<team_panel>();
  // The offer is captured by value, so the click joins the sect named in the text above, even if
  // now_place has changed since.
  add_team_button->on_click.add_listener([panel, offer] {
    // A false result ends the click before the join is tried, and the panel stays open.
    if (!game_base_ui::check_remove_ac_point(join_cost)) return;
    team::check_add_team(offer);
    panel->team_plane->set_active(false);
  });
  add_team_button->object().get_component_in_children<engine::text>(true)->value =
      "加入" + team::get_team_name(offer) + "|" + std::to_string(join_cost);
  add_team_plane->set_active(true);
  team_main_plane->set_active(false);
}

// Makes one button that may demand presence at a sect base, then charges points and starts an
// event. The caption is used as given, so callers put the price into it themselves.
void team_panel::add_action(engine::game_object& where, const std::string& caption, int cost, int event,
                            bool needs_base) {
  const auto row = engine::instantiate(ui().ordinary_black_small_button, where);
  row->get_component_in_children<engine::text>(true)->value = caption;
  const auto panel = self<team_panel>();
  row->get_component<engine::button>()->on_click.add_listener([panel, cost, event, needs_base] {
    game_base_ui& screen = panel->ui();
    // The place is checked before the points are charged, so a refused click costs nothing.
    // Members of shanhai pass from anywhere; for others is_team_base_place decides.
    if (needs_base && checked(screen.p).team.teamtype != team_type::shanhai && !map_tool::is_team_base_place()) {
      main_manager::global_tips("需要在门派所在地才能进行这个活动", 0);
      return;
    }
    if (!game_base_ui::check_remove_ac_point(cost)) return;
    screen.creat_event(event);
    action_panel& actions = panel_of<action_panel>(screen);
    // Hiding the plane first means display_ac_plane starts from the same state whether or not the
    // plane was open.
    actions.ac_plane->set_active(false);
    actions.display_ac_plane();
  });
}

void team_panel::build_member_view() {
  game_base_ui& screen = ui();
  // The buttons are made anew at each opening, so the old ones must go or they would pile up as
  // duplicates.
  for (const auto& row : team_ac_transform->children()) engine::destroy(row);
  for (const auto& row : team_base_ac_transform->children()) engine::destroy(row);
  const player& hero = checked(screen.p);
  const special_value& world = checked(screen.sp);
  const team_type own = hero.team.teamtype;
  const auto panel = self<team_panel>();
  for (const event_acdata& activity : world.team_activaty) {
    // Point and event are copied out because the handler outlives the loop's reference into
    // team_activaty.
    const int point = activity.point;
    const int event = activity.event_id;
    const auto row = engine::instantiate(screen.ordinary_black_small_button, team_ac_transform.get());
    row->get_component_in_children<engine::text>(true)->value =
        compose("{0}|{1}", {activity.name, std::to_string(point)});
    // These activities charge nothing here: the points are passed on to ac_button together with
    // the event.
    row->get_component<engine::button>()->on_click.add_listener(
        [panel, point, event] { panel_of<action_panel>(panel->ui()).ac_button(point, event, 0); });
  }
  const auto priced = [](const std::string& name, int cost) { return name + "|" + std::to_string(cost); };
  if (own == team_type::wangui && world.season == ghost_festival_season) {
    add_action(team_ac_transform.get(), priced("中元节除恶鬼", ghost_festival_cost), ghost_festival_cost,
               ids::fight::zhongyuan_egui, false);
  }
  engine::game_object& fixed = team_base_ac_transform.get();
  if (!world.team_shop_good_pool.empty()) {
    add_action(fixed, priced("宗门商店", sect_shop_cost), sect_shop_cost, ids::event::zongmen_shangdian_gui, true);
  }
  const auto realm = hero.find_jingjie(own);
  const bool breaks_through = own == team_type::fengu || own == team_type::hehuan || own == team_type::shanhai ||
                              own == team_type::wangui || own == team_type::jianyi || own == team_type::shiyue;
  // The check of the breakthrough: it says what the sect asks and, when all is met, leads on to the attempt.
  if (realm && realm->rank <= breakthrough_top_rank && breaks_through) {
    add_action(fixed, priced("境界突破", sect_breakthrough_cost), sect_breakthrough_cost,
               ids::sect::jingjie_tupo, true);
  }
  if (own == team_type::shiyue) {
    const auto row = engine::instantiate(screen.ordinary_black_small_button, fixed);
    row->get_component_in_children<engine::text>(true)->value = priced("送蛊", give_gu_cost);
    row->get_component<engine::button>()->on_click.add_listener([panel, own] {
      game_base_ui& g = panel->ui();
      // Unlike add_action, this wants the sect's own place, not just some sect base, and gives
      // shanhai no exemption, hence the separate handler. Here too the place is checked before the
      // points are charged.
      if (checked(g.sp).now_place != map_tool::get_team_place(own)) {
        main_manager::global_tips("需要在门派所在地才能进行这个活动", 0);
        return;
      }
      if (!game_base_ui::check_remove_ac_point(give_gu_cost)) return;
      g.creat_event(ids::event::qingli_guchong);
      action_panel& actions = panel_of<action_panel>(g);
      actions.ac_plane->set_active(false);
      actions.display_ac_plane();
    });
  }
  if (!world.team_library.empty()) {
    add_action(fixed, priced(own == team_type::shanhai ? "青渊阁" : "藏经阁", sect_library_cost),
               sect_library_cost, ids::event::zongmen_cangjing, true);
  }
  team_info->value = summary();
  add_team_plane->set_active(false);
  team_main_plane->set_active(true);
}

// The common lines come first, then those of the player's sect. The realm may be missing, so lines
// drawn from it are left out in that case, while shanhai and tianting read only the team record.
std::string team_panel::summary() const {
  const player& hero = checked(ui().p);
  const team& own = hero.team;
  std::string s = "\n门派:" + team::get_team_name(own.teamtype);
  s += compose("\n门派地位:{0}", {std::to_string(own.rank)});
  s += compose("\n贡献:{0}", {std::to_string(own.gongxian)});
  const auto realm = hero.find_jingjie(own.teamtype);
  switch (own.teamtype) {
    case team_type::fengu:
      if (!realm) break;
      s += compose("\n愿力:{0}", {std::to_string(realm->fengujiao_yuanli)});
      s += "\n装备火焰:\n";
      for (const int id : realm->fires) s += fire_name(id) + " ";
      break;
    case team_type::shanhai:
      s += compose("\n功绩:{0}", {std::to_string(own.shanhaisi_gongji)});
      s += "\n职位:" + own.get_shanhaisi_zhiwei_name();
      break;
    case team_type::tianting:
      s += "\n天阶:";
      // tianjie counts from 1 and the table from 0, so 3 reads position 2, "三重天". Outside 1 to 9
      // the heading stays without a name.
      if (own.tianjie >= 1 && own.tianjie <= 9) s += heaven_names[own.tianjie - 1];
      s += compose("\n香火:{0}", {std::to_string(own.xianghuo)});
      break;
    case team_type::wangui:
      if (realm) s += compose("\n御鬼:{0}", {std::to_string(realm->nagui_list.size())});
      break;
    case team_type::hehuan:
      if (realm) {
        s += compose("\n{0}:{1}", {hero.gender == gender_type::female ? "媚术" : "魅术", std::to_string(realm->meishu)});
      }
      break;
    case team_type::jianyi:
      if (realm) s += compose("\n剑意:{0}", {std::to_string(realm->jianyi)});
      break;
    // Sects without lines of their own, shiyue among them, keep just the common part.
    default: break;
  }
  return s;
}

}  // namespace game
