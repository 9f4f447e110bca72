/*
 * Drives the end of a life from the game screen: the reward is worked out and shown, then a button
 * pays it and goes back to the start, or asks for an advert. The fixture leaves a saved life in
 * slot 1 and a record of 100 soul fragments, so a payment of 15 shows up as 115. Presses act on
 * the running scene, and results are read back from the stored record, the save folder and the
 * manager. Going back replaces the manager, so a test that compares the two keeps the old one
 * beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_fixture.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "shell/ad_sdk_manager.hpp"
#include "shell/main_manager.hpp"

namespace {

using game::main_manager;

// A life on the game screen that is about to end: a man of 151 with no power to speak of.
struct end_of_life : scenes_test::game_fixture {
  void SetUp() override {
    game_fixture::SetUp();
    start_game();
    click("start_button");
    rt.frames(1);
    ASSERT_TRUE(game::game_base_ui::instance);
    auto& ui = game::game_base_ui::instance.get();
    ui.p = game::player::creat_player();
    ui.p->age = 151;
    // The life goes to slot 1 so that life_folder(1) exists and its removal can be observed.
    game::save_date::save(*ui.sp, 1);
    // Loaded, altered and saved as a whole, so the other fields of the record keep their values.
    game::player_data record = game::player_data::load();
    record.soul_fragment = 100;
    game::player_data::save(record);
  }
  main_manager& m() { return manager(); }
};

TEST_F(end_of_life, the_reward_is_shown_on_the_end_screen_and_kept_on_the_manager) {
  main_manager::toreward();
  EXPECT_EQ(m().reward, 15);
  EXPECT_EQ(m().tips_text->value, "本次转生获得15灵魂碎片");
  EXPECT_TRUE(m().tips_button1->object().active_self());
  EXPECT_TRUE(m().tips_button2->object().active_self());
}

TEST_F(end_of_life, the_bought_reward_level_raises_it) {
  game::player_data::save_rebirth_level(3, 2);
  game::game_base_ui::instance->p->age = 1000;
  main_manager::toreward();
  EXPECT_EQ(m().reward, 35);  // 32 x 1.1
}

TEST_F(end_of_life, returning_to_the_menu_pays_deletes_the_life_and_brings_a_fresh_manager) {
  main_manager::toreward();
  const auto old = managers().front();
  click("tips_button1");
  EXPECT_EQ(game::player_data::load().soul_fragment, 115);
  EXPECT_FALSE(std::filesystem::exists(game::save_date::life_folder(1)));
  EXPECT_EQ(rt.scene_name(), "start");
  ASSERT_EQ(managers().size(), 1u);
  EXPECT_NE(managers().front(), old);
  EXPECT_FALSE(m().tips_plane->active_self());
  rt.frames(1);
  EXPECT_EQ(rt.scene_name(), "title");
}

TEST_F(end_of_life, the_doubled_reward_is_refused_in_a_test_build_and_the_screen_stays) {
  engine::app::set_debug_build(true);
  main_manager::toreward();
  click("tips_button2");
  EXPECT_EQ(m().tips_text->value, "检测到你的版本不兼容广告系统,请下载高性能版本看广告");
  EXPECT_TRUE(m().tips_button1->object().active_self());
  EXPECT_TRUE(m().tips_button2->object().active_self());
  // The refused advert leaves the plain reward payable: 100 + 15 = 115.
  click("tips_button1");
  EXPECT_EQ(game::player_data::load().soul_fragment, 115);
}

TEST_F(end_of_life, the_doubled_reward_asks_for_an_advert_and_starts_a_cool_down) {
  main_manager::toreward();
  click("tips_button2");
  EXPECT_EQ(m().tips_text->value, "正在加载广告,请稍后再试");
  EXPECT_TRUE(m().tips_button1->object().active_self());
  const auto& ads = m().object().get_component<game::AdSdkManager>().get();
  EXPECT_EQ(ads.mode, 1);
  // 15 is the plain reward, noted undoubled; the record still holds 100, as the press itself pays
  // nothing.
  EXPECT_EQ(ads.now_sf, 15);
  const game::player_data stored = game::player_data::load();
  EXPECT_GE(stored.ad_cd, 20);
  EXPECT_LE(stored.ad_cd, 29);
  EXPECT_EQ(stored.soul_fragment, 100);
}

TEST_F(end_of_life, a_life_folder_that_cannot_go_is_reported_and_still_leaves_one_manager) {
  main_manager::toreward();
  const auto folder = game::save_date::life_folder(1);
  std::filesystem::remove_all(folder);
  // filename() gives a relative target, which is resolved in the link's own directory and so leads
  // back to the link.
  std::filesystem::create_symlink(folder.filename(), folder);  // a loop: the folder cannot even be looked at
  std::vector<std::string> errors;
  const auto token = engine::log::subscribe([&](const engine::log_entry& entry) {
    if (entry.kind == engine::log_kind::error) errors.push_back(entry.text);
  });
  const auto old = managers().front();
  click("tips_button1");
  // The callback holds errors by reference, so it is detached before that vector goes away.
  engine::log::unsubscribe(token);
  EXPECT_EQ(game::player_data::load().soul_fragment, 115);
  ASSERT_EQ(managers().size(), 1u);
  EXPECT_NE(managers().front(), old);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("save_data1"), std::string::npos);
  rt.frames(1);
  EXPECT_EQ(rt.scene_name(), "title");
}

TEST_F(end_of_life, close_this_returns_to_the_start_a_second_later_with_one_fresh_manager) {
  const auto old = managers().front();
  m().start_coroutine(m().close_this());
  // 0.9 and then 0.2 more make 1.1 seconds, one check on each side of the one-second wait.
  rt.advance(0.9);
  EXPECT_EQ(rt.scene_name(), "game");
  EXPECT_TRUE(std::filesystem::exists(game::save_date::life_folder(1)));
  rt.advance(0.2);
  EXPECT_FALSE(std::filesystem::exists(game::save_date::life_folder(1)));
  ASSERT_EQ(managers().size(), 1u);
  EXPECT_NE(managers().front(), old);
}

}  // namespace
