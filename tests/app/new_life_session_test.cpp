#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lifesim_process.hpp"
#include "tests/support/fresh_installation.hpp"

namespace {

using nlohmann::json;

// A headless session of the real program on a fresh data folder: the commands go in as lines,
// one answer comes out for each.
struct headless_session : ::testing::Test {
  test_support::fresh_installation installation{"new-life"};
  std::filesystem::path folder = installation.data_folder();

  void SetUp() override { std::filesystem::create_directories(folder); }

  std::vector<json> play(const std::vector<json>& commands, std::optional<rlim_t> file_size_limit = std::nullopt) {
    const auto input = folder / "commands.jsonl";
    {
      std::ofstream out(input);
      for (const json& c : commands) out << c.dump() << '\n';
    }
    app_test::lifesim_process game({"--headless", "--data-dir", (folder / "data").string(), "--seed", "7"},
                                   input.string(), file_size_limit);
    EXPECT_EQ(game.wait(std::chrono::seconds(120)), 0) << game.err();
    std::vector<json> answers;
    std::istringstream lines(game.out());
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
  }

  static std::vector<std::string> captions(const json& buttons, const std::string& name) {
    std::vector<std::string> found;
    for (const json& b : buttons.at("buttons")) {
      if (b.at("name") == name) found.push_back(b.at("caption"));
    }
    return found;
  }
};

json click(const std::string& text) { return {{"cmd", "click"}, {"text", text}}; }
json click_name(const std::string& name) { return {{"cmd", "click"}, {"name", name}}; }
json frames(int n) { return {{"cmd", "frames"}, {"n", n}}; }

TEST_F(headless_session, a_new_life_from_the_title_to_its_first_event) {
  const std::vector<json> answers = play({
      frames(3), click("开始转生"), frames(3), click("知道了"), click("知道了"),  // the first tutorials
      click("人族"), frames(2), {{"cmd", "buttons"}},                              // 7: the offer
      click_name("deskill_button"), click_name("sure_select_deskill_button"), frames(2),
      click("随机分配"), click_name("sure_add_point_button"), frames(30), {{"cmd", "texts"}},  // 14
      {{"cmd", "quit"}},
  });
  ASSERT_EQ(answers.size(), 16u);
  for (const json& a : answers) EXPECT_TRUE(a.at("ok").get<bool>()) << a.dump();

  // The offer: ten traits, two rows a rebirth level would open, and its controls; nothing under it.
  const std::vector<std::string> rows = captions(answers.at(7), "deskill_button");
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "未解锁"), 2);
  EXPECT_THAT(rows.back(), "未解锁");
  EXPECT_TRUE(captions(answers.at(7), "next_time_button").empty()) << "the main screen waits for the life";

  // After the traits and the points, the life has started: the calendar, the place, the year's
  // action points, and its first event open.
  std::vector<std::string> texts = answers.at(14).at("texts").get<std::vector<std::string>>();
  EXPECT_THAT(texts, ::testing::Contains("当前位置:中州—九罗城"));
  EXPECT_THAT(texts, ::testing::Contains("行动力:"));
  EXPECT_THAT(texts, ::testing::Contains(::testing::HasSubstr("获得散修境界")));
}

// Each step of a new life covers or closes the one before: the main screen's controls wait under
// the points panel, and once the life runs no control of the race panel or the trait offer is left.
TEST_F(headless_session, no_control_of_an_earlier_step_can_be_pressed) {
  const std::vector<json> answers = play({
      frames(3), click("开始转生"), frames(3), click("知道了"), click("知道了"), click("人族"), frames(2),
      click_name("deskill_button"), click_name("sure_select_deskill_button"), frames(2),
      {{"cmd", "buttons"}},                                                                    // 10: the points
      click("随机分配"), click_name("sure_add_point_button"), frames(30), {{"cmd", "buttons"}},  // 14: the life
      click_name("deskill_button"), click("人族"), click_name("sure_select_deskill_button"),    // 15, 16, 17
      {{"cmd", "quit"}},
  });
  ASSERT_EQ(answers.size(), 19u);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const bool refused = i >= 15 && i <= 17;
    EXPECT_EQ(answers.at(i).at("ok").get<bool>(), !refused) << i << ": " << answers.at(i).dump();
  }
  EXPECT_FALSE(captions(answers.at(10), "sure_add_point_button").empty());
  for (const char* under : {"next_time_button", "save_data_button", "deskill_button", "man_button"}) {
    EXPECT_TRUE(captions(answers.at(10), under).empty()) << under << " lies under the points panel";
  }
  for (const char* earlier : {"deskill_button", "sure_select_deskill_button", "update_deskill_button", "sure_lock_button",
                              "cancel_lock_button", "man_button", "special_player_button", "sure_add_point_button"}) {
    EXPECT_TRUE(captions(answers.at(14), earlier).empty()) << earlier << " is left once the life runs";
  }
}

// While time passes at a year's end its overlay covers the screen: the driver lists its skip and
// nothing under it, and refuses a press under it; the skip hides it.
TEST_F(headless_session, the_time_overlay_covers_the_screen_and_lists_its_skip) {
  const std::vector<json> answers = play({
      frames(3), click("开始转生"), frames(3), click("知道了"), click("知道了"), click("人族"), frames(2),
      click_name("deskill_button"), click_name("sure_select_deskill_button"), frames(2), click("随机分配"),
      click_name("sure_add_point_button"), frames(30), click("知道了"), frames(5),  // the life has begun
      click_name("select_button"), frames(2), click_name("select_button"), frames(2),
      click_name("select_button"), frames(2), click_name("select_button"), frames(2),
      // The first year: characters of the world use items, and the item tutorials stand over the
      // overlay; a tap on them skips it too.
      click("下一年"), click_name("sure_next_time"), frames(1), click("知道了"), click("知道了"), frames(300),
      click("下一年"), click_name("sure_next_time"), frames(1), {{"cmd", "buttons"}},  // 29, 30, 31, 32
      click("存档"), click("跳过"), frames(1), {{"cmd", "buttons"}},                 // 33, 34, 35, 36
      {{"cmd", "quit"}},
  });
  ASSERT_EQ(answers.size(), 38u);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers.at(i).at("ok").get<bool>(), i != 33) << i << ": " << answers.at(i).dump();
  }
  EXPECT_THAT(answers.at(33).value("error", ""), ::testing::HasSubstr("covered"));
  EXPECT_THAT(captions(answers.at(32), "skip_season_run_button"), ::testing::ElementsAre("跳过"));
  for (const char* under : {"next_time_button", "save_data_button", "ac_display_button"}) {
    EXPECT_TRUE(captions(answers.at(32), under).empty()) << under << " lies under the time overlay";
  }
  EXPECT_TRUE(captions(answers.at(36), "skip_season_run_button").empty()) << "skipped";
}

// Under a file-size limit that a life's save is past (ulimit -f), the save fails as on a full disk:
// the notice says so, nothing half-written is left, and the game answers the next command.
TEST_F(headless_session, a_save_past_the_file_size_limit_says_it_failed_and_the_game_goes_on) {
  constexpr rlim_t limit = 64 * 1024;  // start-up writes a few hundred bytes; a new life's save is far more
  const std::vector<json> answers = play(
      {
          frames(3), click("开始转生"), frames(3), click("知道了"), click("知道了"), click("人族"), frames(2),
          click_name("deskill_button"), click_name("sure_select_deskill_button"), frames(2), click("随机分配"),
          click_name("sure_add_point_button"), frames(30), click("知道了"), frames(5),  // the life has begun
          // Its first events cover the main screen until they are answered.
          click_name("select_button"), frames(2), click_name("select_button"), frames(2),
          click_name("select_button"), frames(2), click_name("select_button"), frames(2),
          click("存档"), {{"cmd", "advance"}, {"seconds", 1}}, {{"cmd", "texts"}},  // 23, 24, 25
          frames(1), {{"cmd", "quit"}},
      },
      limit);
  ASSERT_EQ(answers.size(), 28u);
  for (const json& a : answers) EXPECT_TRUE(a.at("ok").get<bool>()) << a.dump();
  EXPECT_THAT(answers.at(25).at("texts").get<std::vector<std::string>>(), ::testing::Contains("存档失败"));
  EXPECT_EQ(answers.at(26).at("frame"), answers.at(24).at("frame").get<int>() + 1);
  const auto life_folder = folder / "data" / "game_data" / "save_data1";
  EXPECT_FALSE(std::filesystem::exists(life_folder / "savedate.bin"));
  EXPECT_FALSE(std::filesystem::exists(life_folder / "savedate.bin.saving"));
}

}  // namespace
