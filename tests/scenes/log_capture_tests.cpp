/*
 * Checks that errors and exceptions logged through the engine reach the manager's bug text and
 * show its clear button, while warnings and info lines do not. The fixture starts a game first, so
 * a manager is listening before a test logs anything. Which text appears depends on two flags of
 * the manager. The last test replaces the manager and logs again, to prove that the new one
 * receives lines too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game_fixture.hpp"
#include "shell/main_manager.hpp"

namespace {

const std::string player_text =
    "很不幸你遭遇了一个bug,如果不影响游玩可以通过下面清除按钮清除,如果无法游玩请尝试存档再进入看下是否可以解决这个问题"
    "(可以退出游戏再读档,自动存档已经把大部分内容存档了)。测试群的玩家会尽快把这个bug反馈给开发者修复的。";
const std::string test_build_text =
    "你遭遇了一个bug,由于不是bug版所以无法断定bug位置(可以退出游戏再读档,自动存档已经把大部分内容存档了)。";
const std::string test_bug_head =
    "这是一个bug,请将这段文字截图发到玩家群@群主或私发给群主:(可以退出游戏再读档,自动存档已经把大部分内容存档了)\n";

struct log_capture : scenes_test::game_fixture {
  void SetUp() override {
    game_fixture::SetUp();
    start_game();
  }
  game::main_manager& m() { return manager(); }
  bool clear_control_shown() { return m().bug_button->object().active_self(); }
};

// A script that fails in its own update, as game code fails: the engine logs it as an exception.
struct failing_script : engine::component {
  void update() override { throw std::out_of_range("第9个事件不存在"); }
};

TEST_F(log_capture, an_error_line_fills_the_panel_and_shows_its_clear_control) {
  EXPECT_FALSE(clear_control_shown());
  engine::log::error("存档读不出", "save_date.load");
  EXPECT_EQ(m().bug_text->value, player_text);
  EXPECT_TRUE(clear_control_shown());
}

TEST_F(log_capture, an_exception_of_game_code_fills_it_and_play_goes_on) {
  engine::game_object::create("broken")->add_component<failing_script>();
  // The exception is thrown inside update(), so frames have to run before anything is logged. That
  // the second frame and the click below still work shows the loop survived it.
  rt.frames(2);
  EXPECT_EQ(m().bug_text->value, player_text);
  EXPECT_TRUE(clear_control_shown());
  click("notes_button");
  EXPECT_TRUE(shown("notes_plane"));
}

TEST_F(log_capture, warnings_and_plain_lines_change_nothing) {
  engine::log::warning("only a root object can be kept across scenes", "x");
  engine::log::info("input ignored", "input");
  EXPECT_EQ(m().bug_text->value, "");
  EXPECT_FALSE(clear_control_shown());
}

TEST_F(log_capture, the_text_depends_on_the_test_build_and_is_test_bug) {
  struct build {
    bool test_build;
    bool is_test_bug;
    std::string expected;
  };
  // The first two rows differ just in is_test_bug and expect the same text: that flag matters once
  // test_build is set. The last row alone carries the message and its origin, joined by a line
  // break.
  const build cases[] = {
      {false, false, player_text},
      {false, true, player_text},
      {true, false, test_build_text},
      {true, true, test_bug_head + "第9个事件不存在\nroot/panel (game::event_system): start"},
  };
  for (const auto& c : cases) {
    m().is_test_build = c.test_build;
    engine::app::set_debug_build(!c.test_build);  // the debug-build query is another setting
    m().is_test_bug = c.is_test_bug;
    engine::log::exception("第9个事件不存在", "root/panel (game::event_system): start");
    EXPECT_EQ(m().bug_text->value, c.expected) << c.test_build << c.is_test_bug;
  }
}

TEST_F(log_capture, the_clear_control_empties_the_panel_and_hides_itself) {
  engine::log::error("坏了", "");
  click("bug_button");
  EXPECT_EQ(m().bug_text->value, "");
  EXPECT_FALSE(clear_control_shown());
  engine::log::error("又坏了", "");
  EXPECT_TRUE(clear_control_shown());
}

TEST_F(log_capture, the_fresh_manager_of_the_next_life_listens_in_its_turn) {
  engine::destroy(m().object());
  rt.load_scene(0);
  rt.frames(1);
  // Exactly one manager must exist before m() is used again; a leftover old one would make it
  // unclear which of them took the line.
  ASSERT_EQ(managers().size(), 1u);
  engine::log::error("新的一世也会出错", "");
  EXPECT_EQ(m().bug_text->value, player_text);
}

}  // namespace
