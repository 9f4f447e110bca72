/*
 * Exercises what moves with the calendar: timers, eras with their amnesties, and natural
 * disasters. A timer counts down in its list, puts its event id into next_event when due, and is
 * pruned in a separate pass. Eras and disasters advance by one call per year and report through
 * the life's log. Tests write world and player fields directly to reach a state, and script random
 * draws in the order the code will ask for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "world_fixture.hpp"
#include "engine/random.hpp"
#include "world/dynasty.hpp"
#include "world/map_tool.hpp"
#include "world/nature_disaster.hpp"
#include "world/season.hpp"
#include "world/timing_event.hpp"
#include "world/weather.hpp"

using game::season_timing_event;
using game::timing_event;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using world_test::world_fixture;

namespace {

struct calendar : world_fixture {
  // One yearly tick of every year timer, then the pruning, as the year step runs them.
  void year_tick() {
    // The loop walks a copy, so a change to timing_list during a tick cannot invalidate it; the
    // copied shared pointers still reach the same timers.
    for (const auto& t : std::vector(sp().timing_list)) t->dual_timing(sp().next_event);
    timing_event::remove_check(sp().timing_list);
  }

  // One season step in season s.
  void season_step(int s) {
    // Set before the ticks: dual_timing is handed just the queue, so the season has to come from
    // the world.
    sp().season = s;
    for (const auto& t : std::vector(sp().season_timing_list)) t->dual_timing(sp().next_event);
    season_timing_event::remove_check(sp().season_timing_list);
  }
};

// The count drops first and is then tested for zero or less: 3 goes 2, 1, 0 and fires at tick 3,
// while 0 and -2 are due at tick 1. Ticking on to 4 shows that a pruned timer cannot queue 63
// twice.
TEST_F(calendar, a_year_timer_queues_its_event_at_its_nth_tick_and_then_goes) {
  struct row {
    int years;
    int fires_at;
  };
  for (const row r : {row{1, 1}, row{3, 3}, row{0, 1}, row{-2, 1}}) {
    sp().timing_list = {std::make_shared<timing_event>(63, r.years)};
    sp().next_event.clear();
    for (int tick = 1; tick <= 4; ++tick) {
      year_tick();
      const bool fired = tick >= r.fires_at;
      EXPECT_EQ(sp().next_event, fired ? std::vector<int>{63} : std::vector<int>{}) << r.years << " tick " << tick;
      EXPECT_EQ(sp().timing_list.empty(), fired) << r.years << " tick " << tick;
    }
  }
}

// Both timers are due at their first tick. The lookup has to fail before anything is queued, so
// next_event never receives an id without an event.
TEST_F(calendar, a_timer_whose_event_is_missing_is_an_error) {
  timing_event lost(9999, 1);
  std::vector<int> queue;
  EXPECT_THROW(lost.dual_timing(queue), std::out_of_range);
  season_timing_event lost_season(9999, 0, 0);
  EXPECT_THROW(lost_season.dual_timing(queue), std::out_of_range);
  EXPECT_THAT(queue, IsEmpty());
}

TEST_F(calendar, season_timers_tick_only_in_their_season) {
  // Second argument is the count, third the season, where 5 wraps to 1. Unlike a year timer, a
  // season timer fires when it already stands at 0: 202 falls from 1 to 0 in the first spring and
  // fires in the second.
  sp().season_timing_list = {std::make_shared<season_timing_event>(201, 0, 0),
                             std::make_shared<season_timing_event>(202, 1, 0),
                             std::make_shared<season_timing_event>(199, 0, 5)};
  EXPECT_EQ(sp().season_timing_list.at(2)->season, 1);
  season_step(0);
  EXPECT_THAT(sp().next_event, ElementsAre(201));
  ASSERT_EQ(sp().season_timing_list.size(), 2u);
  // The one that stood at 1 is at 0 now: kept, to fire at the next spring.
  EXPECT_EQ(sp().season_timing_list.at(0)->timing, 0);
  season_step(1);
  EXPECT_THAT(sp().next_event, ElementsAre(201, 199));
  season_step(2);
  season_step(0);
  EXPECT_THAT(sp().next_event, ElementsAre(201, 199, 202));
  EXPECT_THAT(sp().season_timing_list, IsEmpty());
}

// The first match goes from each container and later ones stay: the queue keeps its last 63, and
// the timer with 4 years outlives the one with 2.
TEST_F(calendar, a_waiting_event_is_taken_out_once_from_each_place) {
  sp().next_event = {63, 30, 63};
  sp().ordinary_event_pool = {63};
  sp().timing_list = {std::make_shared<timing_event>(63, 2), std::make_shared<timing_event>(63, 4)};
  sp().season_timing_list = {std::make_shared<season_timing_event>(63, 0, 1)};
  sp().remove_event(63);
  EXPECT_THAT(sp().next_event, ElementsAre(30, 63));
  EXPECT_THAT(sp().ordinary_event_pool, IsEmpty());
  ASSERT_EQ(sp().timing_list.size(), 1u);
  EXPECT_EQ(sp().timing_list.at(0)->timing, 4);
  EXPECT_THAT(sp().season_timing_list, IsEmpty());
}

TEST_F(calendar, season_and_weather_words) {
  EXPECT_EQ(game::season::get_season_name(3), "冬");
  // Not a wrap-around, since 7 modulo 4 would be winter's 3: a number out of range falls back to
  // spring.
  EXPECT_EQ(game::season::get_season_name(7), "春");
  game::weather w;
  EXPECT_EQ(w.get_weather_name(), "普通");
  w.weather_type = game::weather::weather_types::dry;
  EXPECT_EQ(w.get_weather_name(), "干旱");
  w.weather_type = game::weather::weather_types::water;
  EXPECT_EQ(w.get_weather_name(), "洪灾");
}

// The first era starts counting at 3, so year 0 reads 3 and year 29 reads 32. The next one has a
// special word for year 0 and plain numbers after it. After ascension the player's age, 130,
// replaces the era.
TEST_F(calendar, the_date_text) {
  struct row {
    int index;
    int year;
    bool ascended;
    const char* text;
  };
  p().age = 130;
  for (const row r : {row{0, 0, false, "初元3年"}, row{0, 29, false, "初元32年"}, row{1, 0, false, "元嘉元年"},
                      row{1, 1, false, "元嘉1年"}, row{9, 4, false, "兴安4年"}, row{2, 5, true, "第130年"}}) {
    game::dynasty d;
    d.index = r.index;
    d.year = r.year;
    EXPECT_EQ(d.get_dynasty_name_time(r.ascended, p()), r.text);
  }
}

TEST_F(calendar, eras_follow_each_other_until_the_player_ascends) {
  game::dynasty& d = sp().now_dynasty;
  // Far enough off that no amnesty interrupts the thirty steps. It falls by one per step, so 70 at
  // the end shows that the step after ascension counted nothing.
  d.next_dashe_year = 100;
  for (int step = 0; step < 30; ++step) d.dynasty_year_process();
  EXPECT_EQ(d.index, 1);
  EXPECT_EQ(d.year, 0);
  sp().is_chengxian = true;
  d.dynasty_year_process();
  EXPECT_EQ(d.year, 0);
  EXPECT_EQ(d.next_dashe_year, 70);
}

// The cut is a tenth rounded down, but at least 1 while there is a bounty: 25 loses 2, 5 loses 1,
// 0 loses nothing and still gets its line.
TEST_F(calendar, an_amnesty_lowers_the_bounty_by_a_tenth) {
  struct row {
    int bounty;
    bool regicide;
    int after;
    const char* line;
  };
  for (const row r : {row{25, false, 23, "(悬赏-2)"}, row{5, false, 4, "(悬赏-1)"}, row{0, false, 0, "(悬赏-0)"},
                      row{40, true, 40, "(你因为有刺杀过皇帝嫌疑无法被赦免)"}}) {
    life->log.clear();
    p().reward_money = r.bounty;
    sp().is_cisha_huangdi = r.regicide;
    // At 1 the countdown runs out in this step; the scripted 4 becomes the new countdown and is
    // not reduced in the same step.
    sp().now_dynasty.next_dashe_year = 1;
    engine::random::script_ints({1, 4});
    sp().now_dynasty.dynasty_year_process();
    EXPECT_EQ(p().reward_money, r.after) << r.bounty;
    EXPECT_THAT(log_lines(), ElementsAre("今年因圣上新得皇子决定大赦天下,大部分在榜悬赏犯悬赏有所降低", r.line)) << r.bounty;
    EXPECT_EQ(sp().now_dynasty.next_dashe_year, 4);
  }
}

// With no countdown set yet, the step draws 2 and at once counts it down to 1, so no amnesty is
// announced.
TEST_F(calendar, the_first_amnesty_is_drawn_at_the_first_step) {
  engine::random::script_ints({2});
  sp().now_dynasty.dynasty_year_process();
  EXPECT_EQ(sp().now_dynasty.next_dashe_year, 1);
  EXPECT_THAT(log_lines(), IsEmpty());
}

// The map has to exist before a notice can be posted in area 0. Age 41 is just past the limit, and
// a pool of one kind leaves the place as the open choice.
struct world_disaster : calendar {
  void SetUp() override {
    calendar::SetUp();
    game::map_tool::map_start(sp());
    sp().nd_pool = {game::nature_disaster_type::huangzai};
    p().age = 41;
  }

  bool notice_posted() const { return game::event_acdata::contains(life->sp->area_maps.at(0), "紧急榜文"); }
};

TEST_F(world_disaster, nothing_happens_while_the_player_is_forty_or_younger) {
  p().age = 40;
  game::nature_disaster::process_world_nature_disaster();
  EXPECT_EQ(sp().world_nd.type, game::nature_disaster_type::none);
  EXPECT_EQ(sp().nd_pool.size(), 1u);
}

TEST_F(world_disaster, a_locust_plague_runs_five_year_steps_and_is_put_down_by_the_guard) {
  // The second draw picks the place: 1 gives this one, 0 in the tests below another. Starting
  // takes the kind out of the pool.
  engine::random::script_ints({0, 1});
  game::nature_disaster::process_world_nature_disaster();
  const auto& nd = sp().world_nd;
  EXPECT_EQ(nd.type, game::nature_disaster_type::huangzai);
  EXPECT_EQ(nd.place, "宁州");
  EXPECT_EQ(nd.fight_id, 262);
  EXPECT_FLOAT_EQ(nd.monster_hp, 1'000'000.0f);
  EXPECT_THAT(sp().nd_pool, IsEmpty());
  EXPECT_TRUE(notice_posted());
  const auto notice = *std::find_if(sp().area_maps.at(0).begin(), sp().area_maps.at(0).end(),
                                    [](const auto& a) { return a.name == "紧急榜文"; });
  EXPECT_EQ(notice.event_id, 435);
  EXPECT_EQ(notice.point, 10);
  EXPECT_THAT(log_lines(), ElementsAre("据说宁州府正在爆发蝗灾,在九罗城山海司正在招揽有志之士希望前去平定"));

  // The starting call is followed by four years with one line each; the fifth call ends the
  // plague. The monster is unbeaten and no task was taken, so the guard gets the credit.
  for (int step = 1; step <= 4; ++step) game::nature_disaster::process_world_nature_disaster();
  EXPECT_EQ(nd.now_year, 4);
  EXPECT_EQ(log_lines().size(), 5u) << "the start and four years of suffering";
  EXPECT_EQ(log_lines().back(), "宁州府百姓深受蝗灾的侵扰影响苦不堪言");
  game::nature_disaster::process_world_nature_disaster();
  EXPECT_EQ(nd.type, game::nature_disaster_type::none);
  EXPECT_FALSE(notice_posted());
  EXPECT_EQ(log_lines().back(), "听说宁州府的蝗灾已经被四象卫镇压了");
  EXPECT_EQ(life->log.back().type, game::small_tips_type::weather);

  // The pool is empty: no new disaster comes.
  game::nature_disaster::process_world_nature_disaster();
  EXPECT_EQ(nd.type, game::nature_disaster_type::none);
}

TEST_F(world_disaster, a_beaten_plague_earns_incense_until_it_ends_in_silence) {
  engine::random::script_ints({0, 0});
  game::nature_disaster::process_world_nature_disaster();
  // This ordinary year earns nothing, as the monster still lives. After that, steps 2, 3 and 4 pay
  // one incense each and step 5 ends the plague without a line, hence 3.
  game::nature_disaster::process_world_nature_disaster();
  sp().world_nd.monster_hp = 0.0f;
  life->log.clear();
  for (int step = 2; step <= 5; ++step) game::nature_disaster::process_world_nature_disaster();
  EXPECT_EQ(sp().extra_xianghuo, 3);
  EXPECT_THAT(log_lines(), ElementsAre("轩州府百姓因为你降伏了蝗灾而歌颂你的功德(香火+1)",
                                       "轩州府百姓因为你降伏了蝗灾而歌颂你的功德(香火+1)",
                                       "轩州府百姓因为你降伏了蝗灾而歌颂你的功德(香火+1)"));
  EXPECT_EQ(sp().world_nd.type, game::nature_disaster_type::none);
}

TEST_F(world_disaster, a_failed_task_curses_the_player_down_a_rank_in_every_advanced_realm) {
  engine::random::script_ints({0, 0});
  game::nature_disaster::process_world_nature_disaster();
  sp().world_nd.is_task = true;
  p().change_jingjie(game::team_type::fengu, 3);
  p().life = 100;
  p().fire = 1400;
  // The element was written directly, so strength must be recomputed to 1400 before the curse can
  // lower it.
  p().get_strength();
  p().add_buff(9, 0, 0);
  game::item::add_item_to_bag(p(), 18, game::item_type::wupin, 2);
  for (int step = 1; step <= 4; ++step) game::nature_disaster::process_world_nature_disaster();
  // Scripted last, so that the draw is there for the ending call. The curse takes fengu from 3 to
  // 2 and leaves the common realm at 1; power falls to 500, the cap of rank 2. The kind returns to
  // the pool, unlike after the guard's victory.
  engine::random::script_floats({0.1f});
  game::nature_disaster::process_world_nature_disaster();

  EXPECT_EQ(p().find_jingjie(game::team_type::none)->rank, 1);
  EXPECT_EQ(p().find_jingjie(game::team_type::fengu)->rank, 2);
  EXPECT_EQ(p().life, 80);
  EXPECT_EQ(p().strength, 500);
  EXPECT_FALSE(p().contains_buff(9));
  EXPECT_FALSE(game::item::check_have_item(p().bag, 18, game::item_type::wupin, 1));
  EXPECT_THAT(sp().nd_pool, ElementsAre(game::nature_disaster_type::huangzai));
  EXPECT_THAT(log_lines(), Contains("轩州府的蝗灾已经销声匿迹了,不知道它是被某位高人秘密镇压了还是只是暂时隐藏了起来(山海司因为你并"
                                    "未完成任务操控诅咒对你造成修为大减效果(所有修为降低一级))"));
  EXPECT_FALSE(notice_posted());
}

}  // namespace
