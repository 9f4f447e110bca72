/*
 * Walks the game through its start, title and game scenes and checks the one manager that outlives
 * them. Most tests first write the stored player_data record or fix the clock, then call
 * start_game, because the manager reads both while starting; what it shows or writes back is
 * checked afterwards. Scenes change over frames, so a check on the current scene comes after the
 * frame or click that causes the change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "game_fixture.hpp"
#include "persistence/base_save.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"

namespace {

using scenes_test::game_fixture;

using scene_flow = game_fixture;

// Starts the runtime directly instead of through start_game, so that the start scene can be seen
// before the first frame moves on to the title.
TEST_F(scene_flow, the_game_starts_in_the_start_scene_reaches_the_title_and_enters_the_game) {
  rt.start(0);
  EXPECT_EQ(rt.scene_name(), "start");
  ASSERT_EQ(managers().size(), 1u);
  EXPECT_TRUE(managers().front()->object().is_kept());

  rt.frames(1);
  EXPECT_EQ(rt.scene_name(), "title");
  EXPECT_FALSE(shown("start_scene"));
  ASSERT_TRUE(shown("start_button"));
  ASSERT_TRUE(shown("end_button"));

  click("start_button");
  EXPECT_EQ(rt.scene_number(), 2);
  EXPECT_EQ(managers().size(), 1u);
  EXPECT_FALSE(shown("title_canvas"));
}

TEST_F(scene_flow, the_notes_control_of_the_title_enters_the_game_by_name) {
  start_game();
  EXPECT_FALSE(shown("notes_enter_button"));
  click("notes_button");
  click("notes_enter_button");
  EXPECT_EQ(rt.scene_name(), "game");
}

TEST_F(scene_flow, the_quit_control_of_the_title_asks_the_program_to_end) {
  start_game();
  click("end_button");
  EXPECT_TRUE(engine::app::quit_requested());
}

// However a later scene goes back to the start scene, one manager is left, and the game moves on
// to the title again.
TEST_F(scene_flow, one_manager_lives_after_a_start_scene_loaded_while_one_is_kept) {
  // Entering the game first leaves a kept manager in place, so loading scene 0 brings in a second
  // one. A frame later only the first may remain, which the comparison with kept proves; a count
  // alone would also pass if the newcomer had won.
  start_game();
  click("start_button");
  const auto kept = managers().front();

  rt.load_scene(0);
  rt.frames(1);
  ASSERT_EQ(managers().size(), 1u);
  EXPECT_EQ(managers().front(), kept);
  rt.frames(1);
  EXPECT_EQ(rt.scene_name(), "title");
  EXPECT_EQ(managers().size(), 1u);

  // The one left still serves notices: the one that gave way took nothing with it.
  game::main_manager::global_tips("灵台清明", 0);
  EXPECT_EQ(kept->tips_text->value, "灵台清明");
}

TEST_F(scene_flow, the_managers_first_frame_names_the_next_life_and_keeps_the_game_running_behind) {
  game::player_data record = game::player_data::load();
  record.player_name = "青衫";
  game::player_data::save(record);
  // Switched off beforehand, so that finding it on can only be the work of the start.
  engine::app::set_run_in_background(false);

  start_game();
  ASSERT_TRUE(manager().this_player);
  EXPECT_EQ(manager().this_player->name, "青衫");
  EXPECT_TRUE(engine::app::run_in_background());
}

// The clock is fixed before the start and stands still. A cool-down of 25 that began 10 seconds
// ago has 15 left, and the stored advert day becomes midnight of 2 May, without the 9:30.
TEST_F(scene_flow, a_new_day_resets_the_advert_count_and_a_running_cool_down_is_restored) {
  const auto now = engine::date_time::from_civil(2024, 5, 2, 9, 30, 0);
  engine::clock::set_source([now] { return now; });
  game::player_data record = game::player_data::load();
  record.ad_count = 7;
  record.ad_time = engine::date_time::from_civil(2024, 5, 1);
  record.ad_cd = 25;
  record.ad_now_cd_time = now.add_seconds(-10);
  game::player_data::save(record);

  start_game();
  EXPECT_FLOAT_EQ(manager().ad_cd, 15);
  const game::player_data stored = game::player_data::load();
  EXPECT_EQ(stored.ad_count, 0);
  EXPECT_EQ(stored.ad_time.ticks, engine::date_time::from_civil(2024, 5, 2).ticks);
}

// One minute before midnight is still the same day as the stored midnight, so the count of 7
// stays.
TEST_F(scene_flow, the_same_day_keeps_the_advert_count) {
  const auto now = engine::date_time::from_civil(2024, 5, 2, 23, 59, 0);
  engine::clock::set_source([now] { return now; });
  game::player_data record = game::player_data::load();
  record.ad_count = 7;
  record.ad_time = engine::date_time::from_civil(2024, 5, 2);
  game::player_data::save(record);

  start_game();
  EXPECT_EQ(game::player_data::load().ad_count, 7);
  EXPECT_FLOAT_EQ(manager().ad_cd, 0);
}

// The advert day is set to today, since a new day would be a reason to write. Dating the file two
// days back makes any write show, however coarse the file system's times are.
TEST_F(scene_flow, a_start_that_changes_nothing_leaves_the_meta_record_unwritten) {
  const auto now = engine::date_time::from_civil(2024, 5, 2, 12, 0, 0);
  engine::clock::set_source([now] { return now; });
  game::player_data record = game::player_data::load();
  record.ad_time = engine::date_time::from_civil(2024, 5, 2);
  game::player_data::save(record);
  const auto file = game::base_save::path_of(game::player_data::file_name);
  const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  std::filesystem::last_write_time(file, long_ago);

  start_game();
  EXPECT_EQ(std::filesystem::last_write_time(file), long_ago);
}

TEST_F(scene_flow, the_first_start_writes_the_meta_record) {
  const auto file = game::base_save::path_of(game::player_data::file_name);
  ASSERT_FALSE(std::filesystem::exists(file));
  start_game();
  EXPECT_TRUE(std::filesystem::exists(file));
}

// The bare press and the press on the notes control add one play each, hence before + 2; with
// music off the count must stand still.
TEST_F(scene_flow, the_tap_sound_plays_on_every_press_while_music_is_on) {
  start_game();
  auto tap = manager().object().get_component<engine::audio_source>();
  const auto before = tap->play_count();
  // A press on nothing in particular counts as much as a press on a control.
  rt.post_input({engine::input_event::kind::pointer, 0});
  rt.frames(1);
  click("notes_button");
  EXPECT_EQ(tap->play_count(), before + 2);

  manager().music = false;
  rt.post_input({engine::input_event::kind::pointer, 0});
  rt.frames(1);
  EXPECT_EQ(tap->play_count(), before + 2);
}

// Two separate sources are required, so that a tap does not share its player with the music.
TEST_F(scene_flow, the_music_player_is_on_the_managers_first_child_and_the_tap_sound_on_its_object) {
  start_game();
  const auto& object = manager().object();
  EXPECT_TRUE(object.get_component<engine::audio_source>());
  EXPECT_TRUE(object.child(0)->get_component<engine::audio_source>());
  EXPECT_NE(object.get_component<engine::audio_source>(), object.child(0)->get_component<engine::audio_source>());
}

}  // namespace
