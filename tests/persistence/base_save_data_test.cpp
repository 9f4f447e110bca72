/*
 * Checks the trip of a typed record through the save layer: save_data turns it into a stored file
 * and load_data turns that file back into a record. save_text and load_text_if_present work on the
 * JSON text between the two, so a test can plant or inspect exactly what is stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/base_save.hpp"
#include "persistence/save_error.hpp"
#include "save_folder_fixture.hpp"
#include "world/json/json.hpp"

namespace {

// A small meta record in the shape of the real ones: constructor defaults, text, a list.
struct meta_record {
  int soul_fragment = 100;
  std::string player_name;
  std::vector<int> end_data;
};
// The order of the fields here is the order of the members in the JSON text, which the first test
// compares character by character.
LIFESIM_RECORD(meta_record, LIFESIM_FIELD(soul_fragment), LIFESIM_FIELD(player_name), LIFESIM_FIELD(end_data))

class base_save_data_test : public save_folder_fixture {};

TEST_F(base_save_data_test, loading_a_missing_record_writes_and_returns_the_default) {
  meta_record loaded = game::base_save::load_data<meta_record>("playerdata.bin");
  EXPECT_EQ(loaded.soul_fragment, 100);
  EXPECT_TRUE(loaded.end_data.empty());
  EXPECT_EQ(game::base_save::load_text_if_present("playerdata.bin"),
            "{\"soul_fragment\":100,\"player_name\":\"\",\"end_data\":[]}");
}

TEST_F(base_save_data_test, a_saved_record_comes_back_with_its_values) {
  game::base_save::save_data(meta_record{250, "云中鹤", {3, 7}}, "playerdata.bin");
  meta_record loaded = game::base_save::load_data<meta_record>("playerdata.bin");
  EXPECT_EQ(loaded.soul_fragment, 250);
  EXPECT_EQ(loaded.player_name, "云中鹤");
  EXPECT_THAT(loaded.end_data, ::testing::ElementsAre(3, 7));
}

TEST_F(base_save_data_test, unknown_members_are_skipped_and_missing_ones_keep_their_defaults) {
  // The text omits soul_fragment and end_data and carries one name the record lacks, so one load
  // covers both added and dropped members.
  game::base_save::save_text("playerdata.bin", "{\"retired_member\":[1],\"player_name\":\"阿青\"}");
  meta_record loaded = game::base_save::load_data<meta_record>("playerdata.bin");
  EXPECT_EQ(loaded.soul_fragment, 100);
  EXPECT_EQ(loaded.player_name, "阿青");
}

TEST_F(base_save_data_test, a_text_that_does_not_read_as_the_record_fails_and_keeps_the_file) {
  // The first text breaks off after the colon and is no JSON at all; the second is valid JSON with
  // a string where a number belongs.
  for (const char* text : {"{\"soul_fragment\":", "{\"soul_fragment\":\"many\"}"}) {
    game::base_save::save_text("playerdata.bin", text);
    // A missing file is replaced by the default, but an unreadable one must not be, so its bytes
    // are compared.
    auto before = read_file(data_folder_ / "game_data" / "playerdata.bin");
    EXPECT_THROW(game::base_save::load_data<meta_record>("playerdata.bin"), game::save_error) << text;
    EXPECT_EQ(read_file(data_folder_ / "game_data" / "playerdata.bin"), before) << text;
  }
}

}  // namespace
