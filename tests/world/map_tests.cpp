/*
 * Tests the world map and what hangs on it: activity lists for each place, movement, places that
 * open after repeated searches, region names, the date text and the element relation. Most tests
 * call static tools that work on the fixture's shared world state and then inspect that state, its
 * event queue or the recorded log. The search checks keep counters between calls, so the number
 * and order of calls decide the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "world_fixture.hpp"
#include "world/element_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/map_tool.hpp"
#include "world/time_tool.hpp"

using game::event_acdata;
using game::map_tool;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using world_test::world_fixture;

namespace {

using map_and_world = world_fixture;

// Reduces activities to their names in list order, so the matchers check the order as well as the
// content.
std::vector<std::string> names_of(const std::vector<event_acdata>& activities) {
  std::vector<std::string> names;
  for (const auto& a : activities) names.push_back(a.name);
  return names;
}

// The planted activity must be gone after map_start. Places are numbered 0 to 22 and each has its
// own list, empty or not, so a place number is always a valid index into area_maps.
TEST_F(map_and_world, a_new_map_replaces_every_activity_list) {
  sp().area_maps = {{{"旧活动", 1, 1}}};
  map_tool::map_start(sp());
  EXPECT_EQ(map_tool::area_num, 23);
  ASSERT_EQ(sp().area_maps.size(), 23u);
  EXPECT_THAT(names_of(sp().area_maps.at(0)), ElementsAre("聚宝坊", "拍卖场", "奴隶市场", "山海司本部", "铁匠铺", "算命摊"));
  EXPECT_EQ(sp().area_maps.at(0).at(3).event_id, 397);
  EXPECT_EQ(sp().area_maps.at(0).at(3).point, 20);
  EXPECT_THAT(names_of(sp().area_maps.at(17)), ElementsAre("采集草药", "探索", "探索桃林深处"));
  EXPECT_EQ(sp().area_maps.at(17).at(2).point, 60);
  for (int empty_place : {12, 13, 14, 15, 16, 18, 22}) {
    EXPECT_THAT(sp().area_maps.at(static_cast<std::size_t>(empty_place)), IsEmpty()) << empty_place;
  }
  EXPECT_THAT(sp().zhongzhou_map, ElementsAre(0, 13, 15));
  EXPECT_THAT(sp().lanzhou_map, ElementsAre(11, 12));
  EXPECT_THAT(sp().yuezhou_map, ElementsAre(20));
  EXPECT_THAT(sp().donghai_map, IsEmpty());
}

TEST_F(map_and_world, moving_sets_the_place_and_the_location_label) {
  map_tool::move("中州", 0);
  EXPECT_EQ(sp().now_place, 0);
  EXPECT_EQ(sp().now_stay_zhouname, "中州");
  EXPECT_EQ(life->place_label, "当前位置:中州—九罗城");
  map_tool::move("月州", 22);
  EXPECT_EQ(life->place_label, "当前位置:月州—蚀月谷");
  // Place 22 is the last one, so 99 has no name to show and throws.
  EXPECT_THROW(map_tool::move("月州", 99), std::out_of_range);
}

// A player without a sect is treated as based at place 13. Joining hehuan while standing there
// makes the same check false, so the answer depends on both the place and the player's sect.
TEST_F(map_and_world, sect_base_places) {
  EXPECT_EQ(map_tool::get_team_place(game::team_type::fengu), 14);
  EXPECT_EQ(map_tool::get_team_place(game::team_type::shiyue), 22);
  EXPECT_EQ(map_tool::get_team_place(game::team_type::jianyi), 12);
  EXPECT_EQ(map_tool::get_team_place(static_cast<game::team_type>(11)), 13);
  sp().now_place = 13;
  EXPECT_TRUE(map_tool::is_team_base_place()) << "no sect counts as base place 13";
  p().team = game::team(game::team_type::hehuan);
  EXPECT_FALSE(map_tool::is_team_base_place());
}

// Call 20 queues event 79. Calls 21 to 40 must not queue it again, although the search goes on
// being counted or checked.
TEST_F(map_and_world, the_peach_spring_opens_on_the_twentieth_search_only) {
  for (int call = 1; call <= 40; ++call) {
    map_tool::check_taohuayuan(sp());
    EXPECT_EQ(sp().next_event.size(), call >= 20 ? 1u : 0u) << call;
  }
  EXPECT_THAT(sp().next_event, ElementsAre(79));
}

// Calls 10, 20 and 30 each queue event 493. Once have_kun is false the timer must freeze: starting
// from 6, ten more calls would otherwise pass the tenth and queue another.
TEST_F(map_and_world, the_kun_surfaces_every_tenth_search_while_it_lives) {
  for (int call = 1; call <= 30; ++call) map_tool::check_kun(sp());
  EXPECT_THAT(sp().next_event, ElementsAre(493, 493, 493));
  sp().have_kun = false;
  sp().kun_timer = 6;
  for (int call = 1; call <= 10; ++call) map_tool::check_kun(sp());
  EXPECT_EQ(sp().kun_timer, 6);
  EXPECT_EQ(sp().next_event.size(), 3u);
}

TEST_F(map_and_world, the_thunder_sea_opens_with_partner_two_present) {
  for (int call = 0; call < 50; ++call) map_tool::check_leitinghai(sp());
  EXPECT_THAT(sp().next_event, IsEmpty()) << "inert until event 575 starts the count";

  // Setting the timer to 0 does here what event 575 does in play. After 25 calls without the
  // partner nothing has opened, but the count is high enough for the next call to open the sea as
  // soon as the partner is there.
  sp().leitinghai_open_timer = 0;
  for (int call = 1; call <= 25; ++call) map_tool::check_leitinghai(sp());
  EXPECT_THAT(sp().donghai_map, IsEmpty()) << "without partner 2 the count just rises";

  auto partner = std::make_shared<game::npc>();
  partner->id = 2;
  life->partners = {partner};
  sp().next_event = {30};
  map_tool::check_leitinghai(sp());
  EXPECT_THAT(life->served_heads, ElementsAre(494)) << "served at once, ahead of the queue";
  // Event 494 goes in front of the waiting 30. It is still queued afterwards because the fixture
  // only records that the head was to be served.
  EXPECT_THAT(sp().next_event, ElementsAre(494, 30)) << "the stand-in serves nothing";
  EXPECT_THAT(sp().donghai_map, ElementsAre(6, 8));
  EXPECT_THAT(log_lines(), ElementsAre("解锁新地图:东海——雷霆海", "解锁新地图:东海——灵湘军营地"));
  EXPECT_EQ(life->log.at(0).type, game::small_tips_type::map);
  // Opening drops the count far below zero, back into the range where the check does nothing.
  EXPECT_EQ(sp().leitinghai_open_timer, -99999);
}

// Adding compares whole names: a second entry with a known name is dropped even with another
// event, while one event may stand under two names. contains needs the full name too, so a prefix
// does not match.
TEST_F(map_and_world, activity_lists_are_keyed_by_name) {
  std::vector<event_acdata> list;
  event_acdata::add(list, "聚宝坊", 323, 30);
  event_acdata::add(list, "聚宝坊", 999, 5);
  event_acdata::add(list, "暗巷", 323, 10);
  event_acdata::add(list, "聚宝坊二楼", 400, 10);
  EXPECT_THAT(names_of(list), ElementsAre("聚宝坊", "暗巷", "聚宝坊二楼"));
  EXPECT_EQ(list.at(0).point, 30);
  EXPECT_TRUE(event_acdata::contains(list, "暗巷"));
  EXPECT_FALSE(event_acdata::contains(list, "暗"));

  // Two entries carry event 323, but only the first is removed, so the one added later survives.
  event_acdata::remove(list, "聚宝坊二楼", 323);  // by event id: the name is not looked at
  EXPECT_THAT(names_of(list), ElementsAre("暗巷", "聚宝坊二楼"));
  // With event id 0 the entry is found by name instead, and an unknown name leaves the list as it
  // was.
  event_acdata::remove(list, "聚宝坊二楼", 0);
  event_acdata::remove(list, "不存在", 0);
  EXPECT_THAT(names_of(list), ElementsAre("暗巷"));
}

// Here the event decides, unlike the plain lists, which go by name. Renaming the entry shows it:
// adding 3 again still finds its event and adds nothing. An id with no known activity throws.
TEST_F(map_and_world, extra_activities_are_keyed_by_their_event) {
  sp().add_extra_activaty(3);
  sp().add_extra_activaty(3);
  ASSERT_EQ(sp().extra_activaty_list.size(), 1u);
  EXPECT_EQ(sp().extra_activaty_list.at(0).name, "聚宝坊");
  // An entry whose event is offered already under another name is not added.
  sp().extra_activaty_list.at(0).name = "别名";
  sp().add_extra_activaty(3);
  EXPECT_EQ(sp().extra_activaty_list.size(), 1u);
  sp().add_extra_activaty(7);
  sp().remove_extra_activaty(3);
  EXPECT_THAT(names_of(sp().extra_activaty_list), ElementsAre("神器养成"));
  EXPECT_THROW(sp().add_extra_activaty(8), std::out_of_range);
}

TEST_F(map_and_world, region_names_are_drawn_without_repeats_and_refill_without_the_centre) {
  sp().zhou_name = {"中州", "轩州", "宁州", "月州", "岚州", "浅州", "启州", "虹州", "云州"};
  std::vector<std::string> drawn;
  for (int i = 0; i < 9; ++i) {
    sp().zhou_name_random();
    drawn.push_back(sp().now_zhou_name);
  }
  // std::unique only drops equal neighbours, so the names must be sorted before it can show that
  // nine draws gave nine different regions.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "中州"), 1);
  // The refilled list holds the eight other regions, so 16 draws use it up twice and the centre
  // must stay absent across a second refill.
  for (int i = 0; i < 16; ++i) {
    sp().zhou_name_random();
    EXPECT_NE(sp().now_zhou_name, "中州");
  }
  engine::random::script_ints({0});
  EXPECT_EQ(sp().shanhaisi_zainan_random(), "降伏祸秧妖兽");
  EXPECT_EQ(sp().shanhaisi_zainan.size(), 3u);
}

// Season 3 reads as winter. An index of 9 is past the last dynasty, and building the text also
// writes the corrected 6 back into the world state. Once is_chengxian is set, the player's age
// replaces the dynasty year.
TEST_F(map_and_world, the_date_text) {
  sp().now_dynasty.index = 1;
  EXPECT_EQ(game::time_tool::get_now_time_string(), "元嘉元年 春");
  sp().now_dynasty.index = 0;
  sp().season = 3;
  EXPECT_EQ(game::time_tool::get_now_time_string(), "初元3年 冬");
  sp().now_dynasty.index = 9;
  sp().now_dynasty.year = 4;
  EXPECT_EQ(game::time_tool::get_now_time_string(), "兴安4年 冬");
  EXPECT_EQ(sp().now_dynasty.index, 6);
  sp().is_chengxian = true;
  p().age = 812;
  EXPECT_EQ(game::time_tool::get_now_time_string(), "第812年 冬");
}

TEST(element_tool, the_counter_relation) {
  using game::element;
  int pairs = 0;
  for (int a = 0; a < 8; ++a) {
    // Each true answer adds 1, so the sum counts the ordered pairs out of 64 in which a counters
    // b. The relation has a direction, so swapping the arguments can change the answer.
    for (int b = 0; b < 8; ++b) pairs += game::element_tool::element_kezhi(static_cast<element>(a), static_cast<element>(b));
  }
  EXPECT_EQ(pairs, 9);
  EXPECT_TRUE(game::element_tool::element_kezhi(element::fire, element::poison));
  EXPECT_TRUE(game::element_tool::element_kezhi(element::gold, element::wind));
  EXPECT_FALSE(game::element_tool::element_kezhi(element::wood, element::gold));
  EXPECT_EQ(game::element_tool::get_lingshi(element::water), 2);
  EXPECT_EQ(game::element_tool::get_lingshi(element::poison), 46);
  EXPECT_EQ(game::element_tool::element_name(element::physical), "金");
  // A fixed seed makes the 200 draws repeatable, so a failure here can be reproduced.
  engine::random::seed(3);
  for (int i = 0; i < 200; ++i) EXPECT_NE(game::element_tool::random_element(), element::physical);
}

}  // namespace
