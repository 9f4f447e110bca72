/*
 * Drives the sect panel through its own buttons and checks what it offers, what it costs and which
 * event it opens. A test sets the place, the sect or the season, then calls `open`, which shows
 * the panel again so that its contents match the new state. Pressing a row either takes its price
 * from the action points and opens an event, or leaves the points alone and shows a tip. The
 * expected totals all count down from the 240 points a test starts with, so joining for 15 leaves
 * 225.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_scene_fixture.hpp"
#include "panels/action_panel.hpp"
#include "panels/team_panel.hpp"
#include "world/checked.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/team.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using game::team_type;

// Shown when a member tries a home activity elsewhere. The tests compare this exact wording.
constexpr const char* away = "需要在门派所在地才能进行这个活动";

// Helpers for reading and pressing the panel's rows by caption. A row's caption holds its name and
// its price, as in "宗门商店|20", so a changed price makes a row impossible to find.
struct sect : game_scene_test::game_scene_fixture {
  game::team_panel& hall() const { return panel<game::team_panel>(); }

  static std::string caption_of(const engine::game_object& row) {
    return row.get_component_in_children<engine::text>(true)->value;
  }
  // Keeps the order of the children, on which the `ElementsAre` checks depend. A holder without
  // rows gives an empty list.
  static std::vector<std::string> captions(const engine::ref<engine::game_object>& holder) {
    std::vector<std::string> words;
    for (const auto& row : holder->children()) words.push_back(caption_of(*row));
    return words;
  }
  // Presses the first row with this caption and returns at once, so the loop does not go on over
  // rows that the press may have changed. When nothing matches, `FAIL` leaves only this helper;
  // the calling test goes on and may report further failures.
  void press_row(const engine::ref<engine::game_object>& holder, const std::string& caption) {
    for (const auto& row : holder->children()) {
      if (caption_of(*row) == caption) {
        press(row->get_component<engine::button>());
        return;
      }
    }
    FAIL() << "no sect button " << caption;
  }
  // Opens the panel from hidden, as the command bar does.
  void open() {
    // The button toggles the panel. If it is already showing, one press hides it first, so the
    // last press is an opening one in either case. Without this step a second `open` in a row
    // would close the panel.
    if (hall().team_plane->active_self()) press(hall().team_button);
    press(hall().team_button);
  }
  // A member of `t` whose sect has a shop and a library to offer.
  void member_of(team_type t) {
    // The shop and library rows appear only when their pools hold something, so one entry goes
    // into each. The first frame gives the tutorial time to appear, and the second lets its
    // removal take effect before the panel is used.
    p().change_team(t);
    sp().team_shop_good_pool.push_back(std::make_shared<game::item>());
    sp().team_library.push_back({0, 10});
    rt.frames(1);
    // A sect's first tutorial is read and put away.
    for (const auto& child : ui().object().children()) {
      if (child->get_component<game::course_plane>()) engine::destroy(child);
    }
    rt.frames(1);
  }
};

TEST_F(sect, each_place_offers_its_own_sect_and_the_bureau_elsewhere) {
  // Places 12 to 16 each have a sect of their own, 13 being the bureau's. 17 and 0 stand for
  // places without one, where the offer falls back to the bureau. The place streamed into each
  // check names the failing case.
  const struct {
    int place;
    team_type offer;
  } cases[] = {{12, team_type::jianyi}, {13, team_type::shanhai}, {14, team_type::fengu},
               {15, team_type::hehuan}, {16, team_type::wangui},  {17, team_type::shanhai}, {0, team_type::shanhai}};
  for (const auto& c : cases) {
    sp().now_place = c.place;
    open();
    const std::string name = game::team::get_team_name(c.offer);
    EXPECT_TRUE(hall().add_team_plane->active_self()) << c.place;
    EXPECT_FALSE(hall().team_main_plane->active_self()) << c.place;
    EXPECT_EQ(caption_of(hall().add_team_button->object()), "加入" + name + "|15") << c.place;
    EXPECT_THAT(hall().add_team_tips->value, HasSubstr("你确定要加入" + name + "吗？")) << c.place;
  }
  // The way out closes it.
  press(hall().close_team_button);
  EXPECT_FALSE(hall().team_plane->active_self());
}

TEST_F(sect, joining_pays_fifteen_points_and_runs_the_entrance_test_whatever_it_decides) {
  sp().now_place = 14;  // the fire sect's base
  // Water 50 against fire 0 makes water the main element, so the fire sect refuses. Fire 200 later
  // outweighs the same 50 and the second try succeeds. Both tries cost 15: 240, 225, 210.
  p().water = 50;
  p().fire = 0;
  open();
  press(hall().add_team_button);
  EXPECT_EQ(sp().ac_point, 225);
  EXPECT_EQ(p().team.teamtype, team_type::none);  // refused: the main element is not fire
  EXPECT_TRUE(seen("加入宗门失败,要求:主属性为火"));
  EXPECT_FALSE(hall().team_plane->active_self());

  p().fire = 200;
  open();
  press(hall().add_team_button);
  EXPECT_EQ(sp().ac_point, 210);
  EXPECT_EQ(p().team.teamtype, team_type::fengu);
  // Joining changes what the same button shows: the member's page in place of the offer.
  open();
  EXPECT_TRUE(hall().team_main_plane->active_self());
  EXPECT_FALSE(hall().add_team_plane->active_self());
  EXPECT_THAT(hall().team_info->value, HasSubstr("\n门派:焚谷教"));
}

TEST_F(sect, jingyao_pleads_against_the_bureau_every_time_the_offer_opens) {
  // The test makes a created partner into her by setting the id and the partner flag; it gives her
  // no name.
  auto jingyao = game::npc::creat_partner();
  jingyao->id = 2;
  jingyao->is_partner = true;
  ui().partners.push_back(jingyao);
  // Counts the pleas in the whole tips log, moving past each match before searching again. The
  // number is a running total, so "no new plea" means that it stays at 2.
  const auto pleas = [this] {
    const std::string plea = "靖瑶发现你有想进入山海司的想法表现得十分恐惧";
    const std::string& log = ui().small_tips_text->value;
    int n = 0;
    for (auto at = log.find(plea); at != std::string::npos; at = log.find(plea, at + plea.size())) ++n;
    return n;
  };
  sp().now_place = 17;
  open();
  open();
  EXPECT_EQ(pleas(), 2);
  sp().now_place = 14;  // the fire sect is no worry of hers
  open();
  EXPECT_EQ(pleas(), 2);
}

TEST_F(sect, joining_without_the_points_joins_nothing) {
  sp().now_place = 14;
  // Fire 200 meets the sect's demand, so the lack of points, 10 against 15, is the only thing left
  // to stop the joining.
  p().element_add(200, game::element::fire);
  sp().ac_point = 10;
  open();
  press(hall().add_team_button);
  EXPECT_EQ(sp().ac_point, 10);
  EXPECT_EQ(p().team.teamtype, team_type::none);
  EXPECT_TRUE(seen("行动力不足"));
}

TEST_F(sect, a_member_away_from_the_base_is_turned_back_without_paying) {
  member_of(team_type::jianyi);
  // 13 is another sect's base. The sword sect's own is 12, used in the second half.
  sp().now_place = 13;
  open();
  EXPECT_THAT(captions(hall().team_base_ac_transform), ElementsAre("宗门商店|20", "境界突破|30", "藏经阁|30"));
  for (const char* action : {"宗门商店|20", "境界突破|30", "藏经阁|30"}) {
    // The panel is opened anew for each action, so every press starts from a visible, freshly
    // filled list.
    open();
    press_row(hall().team_base_ac_transform, action);
    EXPECT_EQ(sp().ac_point, 240) << action;
    EXPECT_THAT(open_ids(), IsEmpty()) << action;
  }
  EXPECT_TRUE(seen(away));

  sp().now_place = 12;  // the sword sect's own hill
  open();
  press_row(hall().team_base_ac_transform, "宗门商店|20");
  // At home the shop takes its 20 points, 240 - 20 = 220, and opens its event.
  EXPECT_EQ(sp().ac_point, 220);
  EXPECT_THAT(open_ids(), Contains(426));
  EXPECT_FALSE(hall().team_plane->active_self());  // the action panel took its place
  EXPECT_TRUE(panel<game::action_panel>().ac_plane->active_self());
}

TEST_F(sect, the_bureau_serves_its_members_anywhere) {
  member_of(team_type::shanhai);
  // Place 3 is not the bureau's base, yet the action is paid for and opens: 240 - 30 = 210. The
  // library row also bears another name here than in the sword sect.
  sp().now_place = 3;
  open();
  EXPECT_THAT(captions(hall().team_base_ac_transform), ElementsAre("宗门商店|20", "境界突破|30", "青渊阁|30"));
  press_row(hall().team_base_ac_transform, "青渊阁|30");
  EXPECT_EQ(sp().ac_point, 210);
  EXPECT_THAT(open_ids(), Contains(233));
}

TEST_F(sect, which_fixed_actions_a_member_is_offered) {
  // No breakthrough for a high realm, nor for the heavenly court; no shop or library when empty.
  p().change_team(team_type::fengu);
  // Three separate conditions have to fail for the list to be empty: the rank is too high for a
  // breakthrough, and both pools are emptied. The pools are cleared after the sect change, so
  // nothing that the change brings can remain.
  game::checked(p().find_jingjie(team_type::fengu)).rank = 6;
  sp().team_shop_good_pool.clear();
  sp().team_library.clear();
  open();
  EXPECT_THAT(captions(hall().team_base_ac_transform), IsEmpty());
  EXPECT_THAT(hall().team_info->value, HasSubstr("\n愿力:"));
}

TEST_F(sect, the_heavenly_court_shows_no_heaven_before_the_first) {
  member_of(team_type::tianting);
  p().team.tianjie = 0;
  p().team.xianghuo = 7;
  open();
  EXPECT_THAT(captions(hall().team_base_ac_transform), Not(Contains("境界突破|30")));
  // The searched text runs across both lines, so the line break must follow the colon directly.
  // That proves the heaven is left blank at 0 and not shown as a zero.
  EXPECT_THAT(hall().team_info->value, HasSubstr("\n天阶:\n香火:7"));
  p().team.tianjie = 3;
  open();
  EXPECT_THAT(hall().team_info->value, HasSubstr("\n天阶:三重天\n香火:7"));
}

TEST_F(sect, the_ghost_festival_comes_to_ghost_sect_members_in_its_season_anywhere) {
  member_of(team_type::wangui);
  // With the sect's own activities removed, the festival row must come from the season. Season 1
  // lacks it and season 2 has it, at the same place, which is not the sect's base.
  sp().team_activaty.clear();
  sp().now_place = 3;
  sp().season = 1;
  open();
  EXPECT_THAT(captions(hall().team_ac_transform), Not(Contains("中元节除恶鬼|60")));
  sp().season = 2;
  open();
  EXPECT_THAT(captions(hall().team_ac_transform), Contains("中元节除恶鬼|60"));
  press_row(hall().team_ac_transform, "中元节除恶鬼|60");
  EXPECT_EQ(sp().ac_point, 180);
  EXPECT_THAT(open_ids(), Contains(193));
}

TEST_F(sect, sect_activities_pay_their_own_price) {
  member_of(team_type::jianyi);
  // The values are the caption, the event to open and the price: pressing "问剑|25" takes 25 from
  // 240 and opens event 32. The list is set after `member_of`, so the sect change cannot overwrite
  // it.
  sp().team_activaty = {game::event_acdata("问剑", 32, 25)};
  open();
  EXPECT_THAT(captions(hall().team_ac_transform), ElementsAre("问剑|25"));
  press_row(hall().team_ac_transform, "问剑|25");
  EXPECT_EQ(sp().ac_point, 215);
  EXPECT_THAT(open_ids(), Contains(32));
}

TEST_F(sect, the_moon_valley_gives_gu_only_at_home) {
  member_of(team_type::shiyue);
  sp().now_place = 3;
  open();
  EXPECT_THAT(captions(hall().team_base_ac_transform), Contains("送蛊|10"));
  press_row(hall().team_base_ac_transform, "送蛊|10");
  EXPECT_EQ(sp().ac_point, 240);
  EXPECT_TRUE(seen(away));
  // The base is asked of the map instead of being written as a number. The refused try at place 3
  // cost nothing, so the gift leaves 240 - 10 = 230.
  sp().now_place = game::map_tool::get_team_place(team_type::shiyue);
  open();
  press_row(hall().team_base_ac_transform, "送蛊|10");
  EXPECT_EQ(sp().ac_point, 230);
  EXPECT_THAT(open_ids(), Contains(231));
}

}  // namespace
