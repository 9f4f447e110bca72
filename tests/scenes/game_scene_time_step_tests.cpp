/*
 * Checks how spending action points moves the seasons and the year, and how age and life span end
 * a life. Payments go through check_remove_ac_point, which runs a season step for each band
 * boundary reached; other tests call next_time directly, with a first argument of true for one
 * season and false for the year's end, or press the year button. Each step raises a typed overlay
 * that covers the screen, so the engine clock has to run past it before anything beneath can be
 * pressed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine.hpp"
#include "game_scene_fixture.hpp"
#include "panels/travel_panels.hpp"
#include "world/buff.hpp"
#include "world/npc.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using time_step = game_scene_test::game_scene_fixture;
using life_span = game_scene_test::game_scene_fixture;

using game::game_base_ui;

// The overlay once its text has been typed in full.
const std::string overlay_of(const std::string& s) { return "时间流动:\n" + s + "\n其他人物行动中..."; }

// A timed routine that notes when its wait is over, as a pending save or death does.
engine::routine note_after(double seconds, std::shared_ptr<bool> done) {
  // A coroutine copies its by-value parameters into its own frame, so the shared flag stays alive
  // until the wait ends.
  co_await engine::wait_seconds(seconds);
  *done = true;
}

TEST_F(time_step, a_payment_runs_one_season_step_per_band_boundary_it_crosses) {
  struct payment {
    int points;
    int cost;
    int steps;
  };
  // A step runs for each of 180, 120 and 60 that the payment reaches or passes: 240 to 180 counts
  // one, 240 to 0 counts three because 0 is no boundary, and 61 to 60 counts one. Starting on 60
  // or stopping at 181 counts none.
  for (const payment c : {payment{240, 60, 1}, payment{240, 240, 3}, payment{61, 1, 1}, payment{60, 30, 0},
                          payment{240, 59, 0}, payment{10, 0, 0}}) {
    sp().season = 0;
    sp().ac_point = c.points;
    EXPECT_TRUE(game_base_ui::check_remove_ac_point(c.cost));
    EXPECT_EQ(sp().ac_point, c.points - c.cost);
    EXPECT_EQ(sp().season, c.steps) << c.points << " paying " << c.cost;
  }
}

TEST_F(time_step, each_season_step_shows_its_own_seasons_and_the_last_overlay_stays) {
  game_base_ui::check_remove_ac_point(240);
  EXPECT_EQ(ui().season_text->value, "冬");
  // The heading stands at once and the other 15 characters take 1.5 s, so the text is complete at
  // 1.7 s. With 0.4 s more the overlay goes at 1.9 s, before the check at 2.05 s.
  rt.advance(1.7);
  EXPECT_EQ(ui().season_run_text->value, overlay_of("春->冬")) << "named from the season at the payment";
  EXPECT_TRUE(ui().season_run_plane->active_self());
  rt.advance(0.35);
  EXPECT_FALSE(ui().season_run_plane->active_self()) << "0.1 s a character and 0.4 s more";
}

TEST_F(time_step, a_time_step_brings_the_region_map_back_except_to_an_ascended_life) {
  const auto& map = panel<game::travel_panels>().big_map_plane;
  for (const bool ascended : {false, true}) {
    sp().is_chengxian = ascended;
    // The map starts in the state opposite to the expected one, so a step that left it alone would
    // fail in both rounds.
    map->set_active(ascended);
    ui().next_time(true, false, -1);
    EXPECT_EQ(map->active_self(), !ascended) << (ascended ? "ascended" : "mortal");
  }
}

TEST_F(time_step, a_season_count_from_a_save_at_the_int_limit_stays_there) {
  sp().season = std::numeric_limits<int>::max();
  sp().ac_point = 240;
  EXPECT_TRUE(game_base_ui::check_remove_ac_point(60));
  EXPECT_EQ(sp().season, std::numeric_limits<int>::max());
  rt.advance(2.0);
  // 2147483647 leaves 3 when divided by 4, yet both names read spring, so a count this far out is
  // not wrapped into a season.
  EXPECT_EQ(ui().season_run_text->value, overlay_of("春->春"));
}

TEST_F(time_step, a_short_purse_is_refused_with_a_notice) {
  sp().ac_point = 10;
  EXPECT_FALSE(game_base_ui::check_remove_ac_point(30));
  EXPECT_EQ(sp().ac_point, 10);
  EXPECT_EQ(sp().season, 0);
  EXPECT_TRUE(seen("行动力不足"));
}

TEST_F(time_step, the_thrifty_buff_takes_five_off_every_larger_cost) {
  p().buff_list.push_back(std::make_shared<game::buff>());
  p().buff_list.back()->id = 12;
  struct discount {
    int cost;
    int paid;
  };
  // The buff applies above a cost of 5: 6 becomes 1, while 5 stays 5. The largest payment leaves
  // 215, above the boundary at 180, so no season passes.
  for (const discount c : {discount{6, 1}, discount{5, 5}, discount{30, 25}, discount{0, 0}}) {
    sp().ac_point = 240;
    ASSERT_TRUE(game_base_ui::check_remove_ac_point(c.cost));
    EXPECT_EQ(240 - sp().ac_point, c.paid) << c.cost;
  }
  EXPECT_EQ(sp().season, 0);
}

TEST_F(time_step, before_a_life_starts_there_is_no_clock_to_run) {
  sp().max_ac_point = 0;
  sp().ac_point = 0;
  EXPECT_TRUE(game_base_ui::check_remove_ac_point(0));
  press(ui().next_time_button);
  EXPECT_EQ(p().age, 16);
  EXPECT_FALSE(ui().next_time_ask_plane->active_self());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(time_step, the_year_press_asks_first_while_five_points_are_left) {
  sp().ac_point = 5;
  sp().season = 3;
  press(ui().next_time_button);
  EXPECT_TRUE(ui().next_time_ask_plane->active_self());
  EXPECT_EQ(p().age, 16) << "nothing of the year has happened yet";
  press(ui().sure_next_time);
  EXPECT_FALSE(ui().next_time_ask_plane->active_self());
  EXPECT_EQ(p().age, 17);
  EXPECT_TRUE(ui().season_run_plane->active_self()) << "the press that ended the year does not skip its overlay";
  rt.advance(2.5);  // the overlay covers the screen until it has run

  sp().ac_point = 4;
  sp().season = 3;
  press(ui().next_time_button);
  EXPECT_FALSE(ui().next_time_ask_plane->active_self());
  EXPECT_EQ(p().age, 18);
  EXPECT_EQ(ui().season_run_text->value.rfind("时间流动:\n", 0), 0u);
  rt.advance(2.0);
  EXPECT_EQ(ui().season_run_text->value, overlay_of("正在流逝到下一年")) << "winter has no season left to pay";
}

TEST_F(time_step, the_end_of_the_year_ages_everyone_empties_the_log_and_refills_the_pool) {
  auto partner = std::make_shared<game::npc>();
  partner->age = 30;
  ui().partners.push_back(partner);
  auto neighbour = std::make_shared<game::npc>();
  neighbour->age = 60;
  sp().npcs.push_back(neighbour);
  ui().update_small_tips("去年的事", game::small_tips_type::none, true);
  const int year = sp().year;

  // Ending the year from spring first runs the season steps that are left, which is why the
  // overlay names spring to winter although season is back at 0.
  ui().next_time(false, false, -1);
  EXPECT_EQ(p().age, 17);
  EXPECT_EQ(partner->age, 31);
  EXPECT_EQ(neighbour->age, 61);
  EXPECT_EQ(sp().ac_point, 240);
  EXPECT_EQ(sp().season, 0);
  EXPECT_EQ(sp().year, year + 1);
  EXPECT_EQ(ui().small_tips_text->value.find("去年的事"), std::string::npos) << "the new year's log starts empty";
  rt.advance(2.0);
  EXPECT_EQ(ui().season_run_text->value, overlay_of("春->冬")) << "the third season step's overlay stays";
}

TEST_F(time_step, a_time_step_stops_only_the_overlay_of_the_step_before) {
  auto done = std::make_shared<bool>(false);
  ui().start_coroutine(note_after(1.0, done));
  ui().next_time(true, false, -1);
  ui().next_time(true, false, -1);
  // 1.1 s is past the 1.0 s wait, and 0.6 s more completes the second overlay, which starts from
  // summer because the first step had already moved the season.
  rt.advance(1.1);
  EXPECT_TRUE(*done) << "a pending routine of the game screen runs to its end";
  rt.advance(0.6);
  EXPECT_EQ(ui().season_run_text->value, overlay_of("夏->秋"));
}

TEST_F(time_step, a_tap_hides_the_overlay_early) {
  ui().next_time(true, false, -1);
  rt.frames(1);
  ASSERT_TRUE(ui().season_run_plane->active_self());
  press(ui().course_button);
  EXPECT_FALSE(ui().season_run_plane->active_self());
}

TEST_F(life_span, the_life_ends_by_age_and_drops_what_else_was_waiting) {
  struct death {
    int life;
    int age;
    int event;
  };
  // Age rises before it is compared with the span: 119 becomes 120 and opens 66, 120 becomes 121
  // and opens 512. The queued 30 is dropped in both rounds.
  for (const death c : {death{120, 119, 66}, death{121, 120, 512}}) {
    p().life = c.life;
    p().age = c.age;
    // In winter the year press crosses no season boundary, so nothing serves 30 before the life step.
    sp().season = 3;
    sp().ac_point = 60;
    sp().next_event = {30};
    ui().next_time(false, false, -1);
    rt.frames(1);
    EXPECT_THAT(open_ids(), ElementsAre(c.event)) << c.age;
    EXPECT_THAT(sp().next_event, IsEmpty());
    EXPECT_EQ(seen("再不成为仙神的话恐怕要不了几年你就会衰老而死吧"), c.age + 1 > 120);
    rt.advance(2.5);  // the year's overlay covers the panel until it has run
    // The panel has to go before the next round, or open_ids would list two events. Its close
    // button is switched on first so that it can be pressed.
    only_panel().close_button->object().set_active(true);
    press(only_panel().close_button);
  }
  p().life = 125;
  p().age = 117;
  logged.clear();
  ui().next_time(false, false, -1);
  EXPECT_FALSE(seen("衰老而死")) << "no warning at 118";
}

TEST_F(life_span, once_the_life_has_ended_the_screen_under_its_reward_takes_no_more_presses) {
  p().life = 30;
  p().age = 29;
  sp().ac_point = 0;
  ui().next_time(false, false, -1);
  rt.advance(2.5);  // the year's overlay covers the panel until it has run
  press(only_panel().select_items.at(0));
  ASSERT_TRUE(m().tips_button1->object().active_in_hierarchy()) << "the end-of-life screen";
  // Three results stay apart: this initial text means no callback came, "taken" means the click
  // went through, and other text is the reason for a refusal. The lambda writes to this local by
  // reference, so the clock has to run within its scope.
  std::string answer = "not answered";
  rt.post_input({engine::input_event::kind::click, ui().next_time_button->object().id()},
                [&](const std::optional<std::string>& problem) { answer = problem.value_or("taken"); });
  rt.advance(3);
  EXPECT_THAT(answer, HasSubstr("covered")) << "the year press";
  EXPECT_EQ(p().age, 30) << "a dead life lives no further year";
  EXPECT_THAT(open_ids(), IsEmpty());
  press(m().tips_button1);
  EXPECT_EQ(rt.scene_name(), "start") << "its own controls still act";
}

TEST_F(life_span, the_span_counts_the_race_and_the_extra_years_within_their_caps) {
  struct span {
    int life;
    int trait;
    int extra;
    int want;
  };
  // 300 is cut to 200, trait 49 brings 100 down to 80, 70 extra years add only 50, and a negative
  // extra is taken off in full: 50 - 30 = 20.
  for (const span c : {span{300, 0, 0, 200}, span{100, 49, 0, 80}, span{50, 0, 70, 100}, span{50, 0, -30, 20}}) {
    p().life = c.life;
    p().this_deskills = c.trait ? std::vector<int>{c.trait} : std::vector<int>{};
    sp().extra_life_num = c.extra;
    EXPECT_EQ(ui().get_max_life_num(), c.want) << c.life << " " << c.trait << " " << c.extra;
  }
}

}  // namespace
