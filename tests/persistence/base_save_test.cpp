/*
 * Exercises saving and loading of whole texts against real files: a text is enciphered, written as
 * Base64 inside a one-string stream, and put in place by renaming a temporary file. The tests make
 * a good file, then alter its bytes, the key settings or the rename step, and compare what is on
 * disk before and after. The settings and the rename hook live outside the test objects, so a test
 * that changes them has to put them back before it saves normally again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/settings.hpp"
#include "persistence/base64.hpp"
#include "persistence/base_save.hpp"
#include "persistence/file_tool.hpp"
#include "persistence/nrbf_string_stream.hpp"
#include "persistence/replace_file.hpp"
#include "persistence/save_error.hpp"
#include "save_folder_fixture.hpp"

namespace {

using bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAre;

// Takes first by value, so the caller's bytes stay as they were and a temporary slice can be
// extended in place.
bytes joined_with(bytes first, const bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class base_save_test : public save_folder_fixture {
protected:
  std::filesystem::path player_file() const { return data_folder_ / "game_data" / "playerdata.bin"; }
};

TEST_F(base_save_test, a_sixteen_byte_text_makes_a_56_byte_file_of_the_exact_layout) {
  // The 16 bytes fill two cipher blocks, so padding adds a third: 24 bytes, which Base64 writes as
  // 32 characters. With 23 bytes in front, the last of them the length 0x20, and one byte behind,
  // the file has 23 + 32 + 1 = 56.
  const std::string json = "{\"ad_count\":123}";
  ASSERT_EQ(json.size(), 16u);
  game::base_save::save_text("playerdata.bin", json);

  bytes file = read_file(player_file());
  ASSERT_EQ(file.size(), 56u);
  const bytes header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x20};
  EXPECT_EQ(bytes(file.begin(), file.begin() + 23), header);
  EXPECT_EQ(file.back(), 0x0B);
  std::string base64_text(file.begin() + 23, file.end() - 1);
  EXPECT_EQ(game::base64::decode(base64_text)->size(), 24u);
  EXPECT_EQ(game::base_save::load_text("playerdata.bin", "{}"), json);
}

TEST_F(base_save_test, first_load_on_a_new_installation_makes_the_folder_and_the_default_file) {
  ASSERT_FALSE(std::filesystem::exists(data_folder_));
  EXPECT_EQ(game::base_save::load_text("playerdata.bin", "{\"music\":true}"), "{\"music\":true}");
  EXPECT_THAT(names_in(data_folder_ / "game_data"), ElementsAre("playerdata.bin"));
  // The stored value is the opposite of the default passed next, so a load that ignored the file
  // would be noticed.
  game::base_save::save_text("playerdata.bin", "{\"music\":false}");
  EXPECT_EQ(game::base_save::load_text("playerdata.bin", "{\"music\":true}"), "{\"music\":false}");
}

TEST_F(base_save_test, a_missing_file_reads_as_nothing_and_is_not_written) {
  EXPECT_EQ(game::base_save::load_text_if_present("playerdata.bin"), std::nullopt);
  EXPECT_TRUE(names_in(data_folder_ / "game_data").empty());
}

TEST_F(base_save_test, a_file_in_a_missing_life_folder_is_neither_saved_nor_its_folder_made) {
  // The first load makes game_data on demand, but a life folder is different: a save into one that
  // is gone must fail and not bring it back.
  EXPECT_THROW(game::base_save::save_text("save_data1/savedate.bin", "{}"), game::save_error);
  EXPECT_FALSE(std::filesystem::exists(data_folder_ / "game_data" / "save_data1"));

  std::filesystem::create_directories(data_folder_ / "game_data" / "save_data1");
  game::base_save::save_text("save_data1/savedate.bin", "{\"year\":3}");
  EXPECT_EQ(game::base_save::load_text("save_data1/savedate.bin", "{}"), "{\"year\":3}");
}

TEST_F(base_save_test, names_outside_the_save_folder_are_refused) {
  EXPECT_THROW(game::base_save::save_text("", "{}"), game::save_error);
  // Joining an absolute path to a folder with the path operator drops the folder on POSIX, so such
  // a name has to be refused before it is joined.
  EXPECT_THROW(game::base_save::save_text("/tmp/playerdata.bin", "{}"), game::save_error);
}

TEST_F(base_save_test, a_file_that_cannot_be_read_fails_every_load_and_stays_byte_identical) {
  game::base_save::save_text("playerdata.bin", "{\"soul_fragment\":100}");
  bytes good = read_file(player_file());
  // A save under another key gives a file whose stream and Base64 are both intact, so only the
  // deciphering step can refuse it.
  engine::settings::set("KEY_64", "OtherKey");
  engine::settings::set("IV_64", "OtherKey");
  game::base_save::save_text("playerdata.bin", "{\"soul_fragment\":100}");
  bytes other_key = read_file(player_file());
  // The first key must be back before the loads below, or the file written under the other key
  // would simply load.
  reload_settings();

  // These 22 bytes end just before the length prefix, so a case can append a prefix of its own.
  bytes start(good.begin(), good.begin() + 22);
  // Each row holds a label, the file content and a part of the message that tells which layer
  // refused it. The sixteen A's are valid Base64 but decode to 12 bytes, which is not a whole
  // number of 8-byte blocks.
  const std::vector<std::tuple<const char*, bytes, const char*>> cases = {
      {"root is not a string", joined_with(bytes(good.begin(), good.begin() + 17), {0x11, 1, 0, 0, 0, 0, 0, 0, 0, 0x0B}),
       "record type"},
      {"bad Base64", game::nrbf_string_stream::write("not base64!"), "Base64"},
      {"wrong key", other_key, "cipher"},
      {"cipher of broken blocks", game::nrbf_string_stream::write("AAAAAAAAAAAAAAAA"), "8-byte blocks"},
      {"cut-off file", bytes(good.begin(), good.end() - 5), "cut off"},
      {"empty file", {}, "cut off"},
      {"six-byte length prefix", joined_with(start, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 'A', 0x0B}), "5 bytes"},
  };
  for (const auto& [name, content, message] : cases) {
    write_file(player_file(), content);
    // The second attempt shows that the first failure left nothing behind that turns the error
    // into the default text.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        game::base_save::load_text("playerdata.bin", "{}");
        ADD_FAILURE() << name << " was loaded";
      } catch (const game::save_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("playerdata.bin")) << name;
        EXPECT_THAT(error.what(), ::testing::HasSubstr(message)) << name;
      }
    }
    EXPECT_EQ(read_file(player_file()), content) << name;
    // The listing also shows that no temporary or backup file was left beside the refused one.
    EXPECT_THAT(names_in(data_folder_ / "game_data"), ElementsAre("playerdata.bin")) << name;
  }
}

TEST_F(base_save_test, a_save_interrupted_before_the_rename_keeps_the_old_file) {
  game::base_save::save_text("playerdata.bin", "{\"soul_fragment\":100}");
  bytes old_file = read_file(player_file());
  std::filesystem::path seen_temporary;
  // The hook is called when the temporary file exists but has not yet taken the place of the old
  // one. Throwing from it stands for a stop at the last moment at which the old file is still the
  // current one.
  game::replace_file::set_before_rename_hook([&](const std::filesystem::path& temporary) {
    seen_temporary = temporary;
    // A rename can replace a file in one step only within one file system, so the temporary has to
    // be in the folder of its target.
    EXPECT_EQ(temporary.parent_path(), player_file().parent_path());
    EXPECT_TRUE(std::filesystem::exists(temporary));
    throw std::runtime_error("power cut");
  });

  // The hook's exception arrives with its own type and not as a save_error.
  EXPECT_THROW(game::base_save::save_text("playerdata.bin", "{\"soul_fragment\":9999}"), std::runtime_error);
  // Shows that the hook ran; had it been skipped, the checks inside it would have been skipped
  // without a word.
  EXPECT_FALSE(seen_temporary.empty());
  EXPECT_EQ(read_file(player_file()), old_file);
  EXPECT_THAT(names_in(data_folder_ / "game_data"), ElementsAre("playerdata.bin"));

  // The hook refers to locals of this test and stays set from save to save, so it has to be
  // cleared before the next save and before the test returns.
  game::replace_file::set_before_rename_hook({});
  EXPECT_EQ(game::base_save::load_text("playerdata.bin", "{}"), "{\"soul_fragment\":100}");
  game::base_save::save_text("playerdata.bin", "{\"soul_fragment\":9999}");
  EXPECT_EQ(game::base_save::load_text("playerdata.bin", "{}"), "{\"soul_fragment\":9999}");
}

TEST_F(base_save_test, a_save_without_a_key_fails_before_touching_the_old_file) {
  game::base_save::save_text("playerdata.bin", "{\"soul_fragment\":100}");
  bytes old_file = read_file(player_file());
  // Without settings there is no key, so enciphering must fail before the old file is replaced.
  engine::settings::clear();
  EXPECT_THROW(game::base_save::save_text("playerdata.bin", "{}"), game::save_error);
  EXPECT_EQ(read_file(player_file()), old_file);
}

TEST_F(base_save_test, delete_directory_removes_a_life_folder_with_everything_in_it) {
  std::filesystem::path life = data_folder_ / "game_data" / "save_data1";
  // The file in a nested folder makes sure that the removal is recursive, since a plain remove
  // fails on a folder that is not empty.
  write_file(life / "inner" / "random_name.bin", {1, 2, 3});
  write_file(life / "savedate.bin", {4});
  game::file_tool::delete_directory(life);
  EXPECT_FALSE(std::filesystem::exists(life));
  EXPECT_TRUE(std::filesystem::exists(data_folder_ / "game_data"));

  // Deleting a folder that is already gone counts as done, so a caller need not check for it
  // first.
  EXPECT_NO_THROW(game::file_tool::delete_directory(life));
  EXPECT_FALSE(std::filesystem::exists(life));
}

}  // namespace
