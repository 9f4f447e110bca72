/*
 * Drives save_date through saves and loads of real files in the test's own data folder, and judges
 * each step by the files it leaves, by the world read back or by the counters beside it. A life's
 * folder holds the world state in savedate.bin, the save and continue counts in otherdate.bin and
 * the used names in random_name.bin. Most tests put a folder into a known state, make one call and
 * then show what changed and what did not. The failure cases matter most: a save or load that
 * throws must leave the world file and the counts as they were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "persistence/base_save.hpp"
#include "persistence/replace_file.hpp"
#include "persistence/save_date.hpp"
#include "persistence/save_error.hpp"
#include "save_folder_fixture.hpp"
#include "world/json/json.hpp"

namespace {

using game::save_date;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using game::special_value;

// A world state some years into a life: a queue, a flag, the player with a bag, one partner.
special_value life_in_progress() {
  special_value sp;
  sp.year = 12;
  sp.next_event = {30, 388};
  sp.is_special_name = true;
  sp.p = std::make_shared<game::player>();
  sp.p->name = "云中鹤";
  auto stack = std::make_shared<game::item>();
  stack->id = 7;
  stack->name = "聚气丹";
  stack->num = 3;
  sp.p->bag.push_back(stack);
  auto partner = std::make_shared<game::npc>();
  partner->id = 2;
  partner->name = "林清月";
  sp.partners = {{partner}};
  return sp;
}

class save_date_test : public save_folder_fixture {
protected:
  // Spelled out here rather than taken from save_date::life_folder, so that the first test can
  // hold the two against each other.
  std::filesystem::path life_folder() const { return data_folder_ / "game_data" / "save_data1"; }

  // Reading the counters writes their file when it is missing. Tests that expect no otherdate.bin
  // therefore list the folder and do not call this first.
  static save_date counters() { return game::base_save::load_data<save_date>("save_data1/otherdate.bin"); }
};

TEST_F(save_date_test, a_save_makes_the_folders_and_a_load_brings_the_world_state_back) {
  special_value saved = life_in_progress();
  save_date::save(saved, 1);
  EXPECT_EQ(save_date::life_folder(1), life_folder());
  EXPECT_THAT(names_in(life_folder()), ElementsAre("otherdate.bin", "savedate.bin"));

  special_value loaded = save_date::load(1, false);
  // The two worlds hold different objects behind their pointers, so they are compared as JSON
  // text, which covers their contents.
  EXPECT_EQ(game::json::to_text(loaded), game::json::to_text(saved));
  ASSERT_EQ(loaded.p->bag.size(), 1u);
  EXPECT_EQ(loaded.p->bag.at(0)->name, "聚气丹");
}

TEST_F(save_date_test, a_world_enciphered_while_it_is_written_gives_the_bytes_of_its_whole_text) {
  // Enough characters that the world's text goes to its cipher in many pieces.
  special_value sp = life_in_progress();
  for (int id = 100; id < 400; ++id) {
    auto character = std::make_shared<game::npc>();
    character->id = id;
    character->name = "门人" + std::to_string(id);
    character->near_ac_list = {"春 在山门前练剑", "夏 下山采药"};
    sp.npcs.push_back(character);
  }
  // Guards the premise of the test: with a much smaller text, the two ways of writing could agree
  // without the text ever being split.
  ASSERT_GT(game::json::to_text(sp).size(), 200'000u);
  save_date::save(sp, 1);
  // Slot 1 is written straight from the world, slot 2 from its finished text. Equal files show
  // that where the pieces are cut does not reach the bytes.
  save_date::save_world_text(save_date::world_text(sp), 2);
  const auto bytes_of = [this](int slot) {
    return read_file(data_folder_ / "game_data" / ("save_data" + std::to_string(slot)) / "savedate.bin");
  };
  EXPECT_EQ(bytes_of(1), bytes_of(2));
  EXPECT_EQ(game::json::to_text(save_date::load(1, false)), game::json::to_text(sp));
}

TEST_F(save_date_test, a_world_with_text_that_is_not_utf8_is_not_saved_and_leaves_the_old_file) {
  special_value sp = life_in_progress();
  save_date::save(sp, 1);
  const auto before = read_file(life_folder() / "savedate.bin");
  for (int id = 100; id < 400; ++id) sp.npcs.push_back(std::make_shared<game::npc>());
  // The byte 0xFF never occurs in UTF-8. It sits in the last of the 300 added characters, so the
  // fault lies near the end of a long list, not at its start.
  sp.npcs.back()->name = "\xff";
  EXPECT_THROW(save_date::save(sp, 1), game::save_error);
  EXPECT_EQ(read_file(life_folder() / "savedate.bin"), before);
  // Still 1, from the good save at the start: a save that throws is not counted.
  EXPECT_EQ(counters().save_time, 1);
}

TEST_F(save_date_test, saves_and_continues_are_counted_but_a_summary_view_is_not) {
  save_date::save(special_value{}, 1);
  save_date::save(special_value{}, 1);
  // The second argument tells a continue (true) from a summary view (false). Only this load
  // counts, so load_time ends at 1 after two loads.
  save_date::load(1, true);
  save_date::load(1, false);
  EXPECT_EQ(counters().save_time, 2);
  EXPECT_EQ(counters().load_time, 1);
}

TEST_F(save_date_test, the_counters_of_a_life_folder_left_behind_go_on_from_their_values) {
  std::filesystem::create_directories(life_folder());
  // The values are save_time 5 and load_time 2. One save and one continue take them to 6 and 3,
  // where counters started afresh would read 1 and 1.
  game::base_save::save_data(save_date{5, 2}, "save_data1/otherdate.bin");
  save_date::save(special_value{}, 1);
  save_date::load(1, true);
  EXPECT_EQ(counters().save_time, 6);
  EXPECT_EQ(counters().load_time, 3);
}

// Adding one to the largest int is signed overflow, which is undefined in C++, so a full counter
// has to keep its value. The save and the continue themselves still succeed.
TEST_F(save_date_test, counters_stop_at_the_int_limit) {
  constexpr int most = std::numeric_limits<int>::max();
  std::filesystem::create_directories(life_folder());
  game::base_save::save_data(save_date{most, most}, "save_data1/otherdate.bin");
  save_date::save(special_value{}, 1);
  save_date::load(1, true);
  EXPECT_EQ(counters().save_time, most);
  EXPECT_EQ(counters().load_time, most);
}

TEST_F(save_date_test, loading_a_slot_without_its_folder_fails_and_creates_nothing) {
  for (bool is_load : {false, true}) {
    // Neither kind of load may create even the parent folder, or a look at an empty slot would
    // leave something that resembles a life.
    EXPECT_THROW(save_date::load(1, is_load), game::save_error) << is_load;
    EXPECT_FALSE(std::filesystem::exists(data_folder_ / "game_data")) << is_load;
  }
}

TEST_F(save_date_test, a_folder_without_the_world_state_gets_a_default_one_written_and_returned) {
  std::filesystem::create_directories(life_folder());
  special_value loaded = save_date::load(1, false);
  EXPECT_EQ(loaded.year, 0);
  EXPECT_THAT(loaded.next_event, IsEmpty());
  // The default world is written to disk as well as returned. No counters file appears, because a
  // summary view does not touch the counts.
  EXPECT_THAT(names_in(life_folder()), ElementsAre("savedate.bin"));
}

TEST_F(save_date_test, a_continue_whose_world_state_does_not_read_is_not_counted) {
  std::filesystem::create_directories(life_folder());
  // JSON that breaks off after a key, so the file is there but its text does not parse.
  game::base_save::save_text("save_data1/savedate.bin", "{\"year\":");
  auto before = read_file(life_folder() / "savedate.bin");
  EXPECT_THROW(save_date::load(1, true), game::save_error);
  EXPECT_EQ(read_file(life_folder() / "savedate.bin"), before);
  // With no otherdate.bin created, the continue cannot have been counted before the world was
  // read. The broken file is also kept, not replaced by a default world.
  EXPECT_THAT(names_in(life_folder()), ElementsAre("savedate.bin"));
}

// A save is all or nothing: when its counters cannot be read, or cannot be written after the
// life's file was replaced, the life's file is as it was (or absent, as it was) and nothing is
// left beside it.
TEST_F(save_date_test, a_save_whose_counters_fail_leaves_the_life_file_as_it_was) {
  enum class fault { counters_unreadable, counters_unwritable, first_save_unwritable };
  for (const fault f : {fault::counters_unreadable, fault::counters_unwritable, fault::first_save_unwritable}) {
    std::filesystem::remove_all(life_folder());
    // The first two faults strike a life that already has a good save; the third strikes a slot
    // with no folder at all.
    if (f != fault::first_save_unwritable) save_date::save(life_in_progress(), 1);
    const bool had_life = std::filesystem::exists(life_folder() / "savedate.bin");
    // For the first save there is no file yet, and read_file gives an empty list for it. The
    // comparison after the failure then holds only if there is still nothing to read.
    const auto before = read_file(life_folder() / "savedate.bin");
    if (f == fault::counters_unreadable) {
      game::base_save::save_text("save_data1/otherdate.bin", "{\"save_time\":");
    } else {
      game::replace_file::set_before_rename_hook([](const std::filesystem::path& temporary) {
        // Only the temporary file of the counters is refused, so the world file gets through its
        // own replacement and has to be put back afterwards.
        if (temporary.filename().string().find("otherdate") != std::string::npos) throw game::save_error("disk full");
      });
    }
    special_value later = life_in_progress();
    // The year differs from the saved 12, so a world file left behind by the failed save would not
    // match the earlier bytes.
    later.year = 13;
    EXPECT_THROW(save_date::save(later, 1), game::save_error) << static_cast<int>(f);
    // The hook stays set until it is replaced, so it is cleared before the next round begins.
    game::replace_file::set_before_rename_hook({});
    EXPECT_EQ(std::filesystem::exists(life_folder() / "savedate.bin"), had_life) << static_cast<int>(f);
    EXPECT_EQ(read_file(life_folder() / "savedate.bin"), before) << static_cast<int>(f);
    // Catches leftovers such as temporary files. Listing a missing folder throws, so the folder
    // itself must exist after each fault, the failed first save included.
    for (const std::string& name : names_in(life_folder())) {
      EXPECT_THAT(name, ::testing::AnyOf("savedate.bin", "otherdate.bin")) << static_cast<int>(f);
    }
  }
}

TEST_F(save_date_test, used_names_start_empty_and_come_back_in_order) {
  // Unlike loading a world, asking for the names of a slot without a folder does not fail: it
  // makes the folder and an empty list in it.
  EXPECT_THAT(save_date::random_name_load(1), IsEmpty());
  EXPECT_THAT(names_in(life_folder()), ElementsAre("random_name.bin"));

  std::vector<std::string> names = save_date::random_name_load(1);
  names.insert(names.end(), {"林清月", "赵无极"});
  save_date::random_name_save(names, 1);
  EXPECT_THAT(save_date::random_name_load(1), ElementsAre("林清月", "赵无极"));
}

TEST_F(save_date_test, saving_used_names_makes_the_life_folder) {
  save_date::random_name_save({"林清月"}, 1);
  // Read as plain text, which also fixes the stored form: a bare JSON array of strings.
  EXPECT_EQ(game::base_save::load_text_if_present("save_data1/random_name.bin"), "[\"林清月\"]");
}

}  // namespace
