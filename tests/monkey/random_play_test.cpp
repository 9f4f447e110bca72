#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tests/monkey/monkey.hpp"
#include "tests/support/fresh_installation.hpp"

namespace {

// Lives of the real program played by pressing at random what the driver lists, quits included.
// Four runs of five lives each, so that the runs share the machine's cores; a run's seed fixes
// the game's draws and the monkey's choices, so a fault it finds comes back on the same seed
// (scripts/monkey plays as many as asked). Under the sanitizers a life takes ten to twenty
// seconds, so the four runs take one to two minutes on this machine; but now and then a weak
// hero meets a fighter it can only scratch, and the battle runs thousands of rounds (seed 41
// here takes more than four minutes under the sanitizers), so these seeds are ones that meet no
// such battle, and the long runs of scripts/monkey play the rest.
constexpr int lives_per_run = 5;

class random_play : public ::testing::TestWithParam<int> {};

TEST_P(random_play, lives_end_and_the_title_returns_without_a_fault) {
  test_support::fresh_installation installation{"random-play"};
  std::filesystem::create_directories(installation.data_folder());
  app_test::monkey_settings settings;
  settings.binary = LIFESIM_BINARY;
  settings.data = installation.data_folder() / "data";
  settings.seed = static_cast<std::uint64_t>(GetParam());
  app_test::monkey player(settings);
  for (int life = 0; life < lives_per_run; ++life) player.play_life();
  player.stop();
  const auto& figures = player.figures();
  for (const auto& error : figures.errors) ADD_FAILURE() << error;
  EXPECT_EQ(figures.lives_ended, lives_per_run) << figures.summary();
  EXPECT_GE(figures.lives_begun, lives_per_run) << figures.summary();
  std::cout << figures.summary() << '\n';
}

INSTANTIATE_TEST_SUITE_P(seeds, random_play, ::testing::Values(11, 23, 37, 53));

// The program killed at random moments while it saves: the files left always continue the life.
TEST(kills_during_saves, leave_files_that_continue_the_same_life) {
  test_support::fresh_installation installation{"kill-saves"};
  std::filesystem::create_directories(installation.data_folder());
  app_test::monkey_settings settings;
  settings.binary = LIFESIM_BINARY;
  settings.data = installation.data_folder() / "data";
  settings.seed = 5;
  settings.reload_checks_per_life = 0;
  app_test::monkey player(settings);
  player.kill_during_saves(6);
  player.stop();
  const auto& figures = player.figures();
  for (const auto& error : figures.errors) ADD_FAILURE() << error;
  EXPECT_EQ(figures.kills, 6) << figures.summary();
  EXPECT_EQ(figures.torn, 0) << figures.summary();
  std::cout << figures.summary() << '\n';
}

}  // namespace
