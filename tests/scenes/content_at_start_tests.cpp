/*
 * Starts the game over a content pack that is whole, damaged or already read in advance, then
 * looks at the lines logged as errors, the error panel and the scene reached. Damage has to be
 * done before start_game(), because the pack is read during the start. A pack handed over
 * beforehand replaces that reading if its folder is the one the game is set to use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/settings.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.hpp"
#include "shell/main_manager.hpp"
#include "world/content_check.hpp"
#include "world/content_pack.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// The game started over a copy of the content pack in a folder of its own, broken by the test
// first; in a test build, so that the error panel shows the line it was given.
struct content_at_start : scenes_test::game_fixture {
  std::filesystem::path folder = installation.data_folder() / "content";
  std::vector<engine::log_entry> errors;
  engine::log::token listening = 0;

  void SetUp() override {
    game_fixture::SetUp();
    // Recursive copying creates the target folder itself but not missing parents, so the whole
    // path is made first. As the target then exists, the pack's contents land directly in it.
    std::filesystem::create_directories(folder);
    std::filesystem::copy(test_support::content_folder(), folder, std::filesystem::copy_options::recursive);
    engine::app::set_content_path(folder);
    engine::settings::set("test_build", "true");  // the panel then names the file and the record
    // Listening begins after the set-up above, so errors holds only what the test itself causes.
    // The callback keeps a pointer to this fixture and must be unsubscribed before the fixture
    // goes.
    listening = engine::log::subscribe([this](const engine::log_entry& entry) {
      if (entry.kind == engine::log_kind::error || entry.kind == engine::log_kind::exception) errors.push_back(entry);
    });
  }

  void TearDown() override {
    // The setting and the content path are set through static calls and outlive the fixture. Both
    // are put back here so that the next test does not start from this test's folder.
    engine::log::unsubscribe(listening);
    engine::settings::set("test_build", "false");
    engine::app::set_content_path(test_support::content_folder());
    game_fixture::TearDown();
  }

  std::filesystem::path text_file(const std::string& name) const { return folder / "text" / name; }

  // Replaces one passage of a text asset of the copy.
  void replace_in(const std::string& name, const std::string& from, const std::string& to) {
    std::ifstream in(text_file(name));
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    // Only the first match is replaced, so the passage must be long enough to pick out one record.
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(text_file(name), std::ios::trunc) << text;
  }

  std::string panel_text() { return manager().bug_text->value; }
  bool panel_shown() { return manager().bug_button->object().active_self(); }
};

TEST_F(content_at_start, a_fault_of_the_pack_reaches_the_error_panel_naming_asset_and_record) {
  // The second target changes from -4 to 6000. The item text after it ties the replacement to the
  // record that the panel names as id 63.
  replace_in("event_talk_1.json", R"("select_goto": [-2, -4], "select_item": ["迎上前去")",
             R"("select_goto": [-2, 6000], "select_item": ["迎上前去")");
  start_game();
  EXPECT_THAT(panel_text(), HasSubstr("event_talk_1.json, id 63: goto 6000 leads to no event"));
  EXPECT_TRUE(panel_shown());
  ASSERT_THAT(errors, SizeIs(1));
  EXPECT_EQ(errors.front().context, "content check");
  EXPECT_EQ(rt.scene_name(), "title") << "a pack with faults is still played";
}

TEST_F(content_at_start, a_missing_file_is_one_clear_line_and_the_game_stays_at_the_start) {
  std::filesystem::remove(text_file("buff.json"));
  start_game();
  rt.frames(3);
  const auto opening = shown("opening");
  ASSERT_TRUE(opening);
  // Pressing the opening and running more frames gives the game a chance to move on, so the scene
  // check at the end shows that it stays.
  rt.post_input({engine::input_event::kind::pointer, opening->id()});
  rt.frames(3);

  ASSERT_THAT(errors, SizeIs(1));
  EXPECT_THAT(errors.front().text, HasSubstr("the content pack cannot be read"));
  EXPECT_THAT(errors.front().text, HasSubstr("buff.json"));
  EXPECT_THAT(panel_text(), HasSubstr((folder / "text" / "buff.json").string()));
  EXPECT_TRUE(panel_shown());
  EXPECT_EQ(rt.scene_name(), "start");
}

// The program's start reads and checks the pack before it serves and hands it on: the manager
// plays that pack with the faults its check found, and reads no file of the folder again.
TEST_F(content_at_start, the_manager_takes_the_pack_the_start_read_and_checked) {
  game::checked_pack read{game::content_pack::text_folder(), std::make_unique<game::content_pack>(), {}};
  read.pack->load_assets(read.folder);
  // This fault is made up and the files are whole, so a fresh check could not report it. Seeing it
  // in the panel proves that the handed-over list was used.
  read.faults.push_back({"buff.json", "id 3", "a fault the start's check found"});
  game::hand_over_checked_pack(std::move(read));
  // The pack is already in memory. Reading the folder again would now fail on this file and keep
  // the game from the title.
  std::filesystem::remove(text_file("buff.json"));
  start_game();
  ASSERT_THAT(errors, SizeIs(1));
  EXPECT_EQ(errors.front().context, "content check");
  EXPECT_THAT(panel_text(), HasSubstr("buff.json, id 3: a fault the start's check found"));
  EXPECT_EQ(rt.scene_name(), "title");
  EXPECT_FALSE(game::take_checked_pack(game::content_pack::text_folder())) << "a pack is taken once";
}

TEST_F(content_at_start, a_pack_read_from_another_folder_is_not_taken) {
  // The contents equal those of the copy, so only the folder path can make the manager refuse this
  // pack.
  game::checked_pack read{test_support::content_folder() / "text", std::make_unique<game::content_pack>(), {}};
  read.pack->load_assets(read.folder);
  game::hand_over_checked_pack(std::move(read));
  std::filesystem::remove(text_file("buff.json"));
  start_game();
  ASSERT_THAT(errors, SizeIs(1));
  EXPECT_THAT(errors.front().text, HasSubstr("the content pack cannot be read"));
  // The refused pack is still waiting, so it is taken under its own folder to keep it from
  // reaching a later test.
  game::take_checked_pack(test_support::content_folder() / "text");
}

TEST_F(content_at_start, the_shipped_pack_writes_no_line) {
  start_game();
  EXPECT_THAT(errors, ElementsAre());
  EXPECT_FALSE(panel_shown());
}

}  // namespace
