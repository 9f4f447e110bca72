/*
 * Raises notices through global_tips and counts fixed steps until the panel should be gone. The
 * second argument picks the kind: 0 is a plain notice that closes by itself, 1 is the screen with
 * two buttons that stays up. A game is started before each test, and the helpers read the
 * manager's live panel and buttons, so each check sees the state after the last step run.
 */
#include <gtest/gtest.h>

#include "game_fixture.hpp"
#include "shell/main_manager.hpp"

namespace {

using game::main_manager;

struct notices : scenes_test::game_fixture {
  void SetUp() override {
    game_fixture::SetUp();
    start_game();
  }
  main_manager& m() { return manager(); }
  bool open() { return m().tips_plane->active_self(); }
  bool shows_both_controls() {
    return m().tips_button1->object().active_self() && m().tips_button2->object().active_self();
  }
};

TEST_F(notices, the_panel_starts_closed_and_a_plain_notice_closes_on_its_76th_fixed_step) {
  EXPECT_FALSE(open());
  main_manager::global_tips("行动力不足", 0);
  EXPECT_TRUE(open());
  EXPECT_EQ(m().tips_text->value, "行动力不足");
  EXPECT_FALSE(m().tips_button1->object().active_self());
  EXPECT_FALSE(m().tips_button2->object().active_self());
  // At 50 steps to the second this is 1.5 seconds: the panel must outlast step 75 and be gone on
  // step 76.
  fixed_steps(75);
  EXPECT_TRUE(open());
  fixed_steps(1);
  EXPECT_FALSE(open());
}

TEST_F(notices, a_second_notice_within_the_time_shows_its_text_and_restarts_the_count) {
  main_manager::global_tips("材料不足", 0);
  fixed_steps(50);  // one second
  main_manager::global_tips("行动力不足", 0);
  // This reaches step 125 since the first notice; a count that had not restarted would have closed
  // the panel at step 76.
  fixed_steps(75);
  EXPECT_TRUE(open());
  EXPECT_EQ(m().tips_text->value, "行动力不足");
  fixed_steps(1);
  EXPECT_FALSE(open());
}

TEST_F(notices, the_end_of_life_screen_stays_and_a_plain_notice_only_replaces_its_text) {
  main_manager::global_tips("本次转生获得12灵魂碎片", 1);
  EXPECT_TRUE(shows_both_controls());
  EXPECT_EQ(m().tips_button1->object().get_component_in_children<engine::text>()->value, "返回菜单");
  EXPECT_EQ(m().tips_button2->object().get_component_in_children<engine::text>()->value, "双倍碎片");
  fixed_steps(10);
  main_manager::global_tips("正在加载广告,请稍后再试", 0);
  EXPECT_EQ(m().tips_text->value, "正在加载广告,请稍后再试");
  EXPECT_TRUE(shows_both_controls());
  // One handler on each button means the plain notice neither removed the handlers nor added them
  // a second time.
  EXPECT_EQ(m().tips_button1->on_click.count(), 1u);
  EXPECT_EQ(m().tips_button2->on_click.count(), 1u);
  fixed_steps(1000);
  EXPECT_TRUE(open());
  EXPECT_TRUE(shows_both_controls());
}

TEST_F(notices, once_the_reward_is_paid_plain_notices_close_themselves_again) {
  main_manager::global_tips("本次转生获得12灵魂碎片", 1);
  m().mark_reward_paid();
  // With the reward marked as paid, the same kind of call that kept the buttons in the test above
  // now hides them and drops their handlers.
  main_manager::global_tips("获得24灵魂碎片", 0);
  EXPECT_FALSE(m().tips_button1->object().active_self());
  EXPECT_EQ(m().tips_button1->on_click.count(), 0u);
  fixed_steps(76);
  EXPECT_FALSE(open());
}

}  // namespace
