#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/runtime.hpp"
#include "persistence/base_save.hpp"
#include "persistence/replace_file.hpp"
#include "persistence/save_beside.hpp"
#include "persistence/save_date.hpp"
#include "persistence/save_error.hpp"
#include "save_folder_fixture.hpp"
#include "world/json/copy_value.hpp"
#include "world/json/json.hpp"

namespace {

using game::save_date;
using game::special_value;

special_value world_of_year(int year) {
  special_value sp;
  sp.year = year;
  sp.next_event = {30, 388};
  sp.p = std::make_shared<game::player>();
  sp.p->name = "云中鹤";
  sp.p->money = 1200;
  auto partner = std::make_shared<game::npc>();
  partner->name = "林清月";
  sp.partners = {{partner}};
  return sp;
}

// A save written beside the frames: the engine's background work runs it.
class save_beside_test : public save_folder_fixture {
protected:
  engine::runtime rt;

  std::filesystem::path life_folder() const { return data_folder_ / "game_data" / "save_data1"; }
  static int saves_counted() { return game::base_save::load_data<save_date>(save_date::counters_file(1)).save_time; }
};

TEST_F(save_beside_test, writes_the_same_bytes_as_the_save_on_the_frame_thread) {
  const special_value world = world_of_year(17);
  save_date::save(world, 1);
  const auto world_bytes = read_file(life_folder() / "savedate.bin");
  const auto counter_bytes = read_file(life_folder() / "otherdate.bin");
  std::filesystem::remove_all(life_folder());

  const auto ticket = game::save_beside(save_date::world_text(world), 1);
  ticket->wait();
  ASSERT_TRUE(ticket->finished());
  EXPECT_EQ(ticket->failure(), std::nullopt);
  EXPECT_EQ(read_file(life_folder() / "savedate.bin"), world_bytes);
  EXPECT_EQ(read_file(life_folder() / "otherdate.bin"), counter_bytes);
  EXPECT_THAT(names_in(life_folder()), ::testing::UnorderedElementsAre("otherdate.bin", "savedate.bin"));
}

// The save taken on the frame thread hands over a copy of the world: it writes the world as it
// was when taken, whatever the frames change afterwards, and with the bytes of a save on the
// frame thread.
TEST_F(save_beside_test, a_copied_world_is_written_as_it_was_when_the_save_was_taken) {
  special_value world = world_of_year(21);
  auto sword = std::make_shared<game::item>();
  sword->name = "青锋";
  world.p->bag.push_back(sword);
  world.npcs.push_back(world.partners->front());
  save_date::save(world, 1);
  const auto world_bytes = read_file(life_folder() / "savedate.bin");
  std::filesystem::remove_all(life_folder());

  game::replace_file::set_before_rename_hook([](const std::filesystem::path&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });
  const auto ticket = game::save_beside(game::json::copy_value(world), 1);
  // The frames go on changing the world, down to what its pointers share.
  sword->name = "断剑";
  world.p->money = 0;
  world.partners->front()->name = "无名";
  world.npcs.clear();
  ticket->wait();
  game::replace_file::set_before_rename_hook({});
  EXPECT_EQ(ticket->failure(), std::nullopt);
  EXPECT_EQ(read_file(life_folder() / "savedate.bin"), world_bytes);
}

// A large world is copied by runs on several threads: the copy still writes the same text, in the
// same order, and shares no character and no item with the world.
TEST_F(save_beside_test, a_large_world_copied_in_runs_writes_the_same_text_and_shares_nothing) {
  special_value world = world_of_year(23);
  for (int at = 0; at < 1'100; ++at) {
    auto character = std::make_shared<game::npc>();
    character->name = "散修" + std::to_string(at);
    character->near_ac_list = {"春 在山中打坐", "夏 下山采药" + std::to_string(at)};
    auto pill = std::make_shared<game::item>();
    pill->name = "回春丹";
    pill->num = at;
    character->bag.push_back(pill);
    world.npcs.push_back(character);
  }
  const special_value copy = game::json::copy_value(world);
  EXPECT_EQ(game::json::to_text(copy), game::json::to_text(world));
  ASSERT_EQ(copy.npcs.size(), world.npcs.size());
  for (std::size_t at = 0; at < copy.npcs.size(); ++at) {
    ASSERT_NE(copy.npcs.at(at), world.npcs.at(at)) << at;
    ASSERT_NE(copy.npcs.at(at)->bag.at(0), world.npcs.at(at)->bag.at(0)) << at;
  }
}

// A world that has no text fails the save beside the frames, in the words of the save's own error.
TEST_F(save_beside_test, a_copied_world_without_a_text_fails_its_ticket) {
  special_value world = world_of_year(22);
  world.p->name = std::string("\xff\xfe");
  const auto ticket = game::save_beside(game::json::copy_value(world), 1);
  ticket->wait();
  ASSERT_TRUE(ticket->failure());
  EXPECT_THAT(*ticket->failure(), ::testing::HasSubstr("cannot save the life"));
  EXPECT_FALSE(std::filesystem::exists(life_folder() / "savedate.bin"));
}

// Two saves handed over back to back are written in that order: the life on disk is the second,
// and both are counted. The world file goes before the counters, in each save.
TEST_F(save_beside_test, saves_handed_over_together_are_written_one_after_the_other) {
  std::vector<std::string> replaced;
  game::replace_file::set_before_rename_hook(
      [&replaced](const std::filesystem::path& temporary) { replaced.push_back(temporary.filename().string()); });
  const auto first = game::save_beside(save_date::world_text(world_of_year(3)), 1);
  const auto second = game::save_beside(save_date::world_text(world_of_year(4)), 1);
  second->wait();
  ASSERT_TRUE(first->finished()) << "the first was written before the second";
  rt.background().wait_idle();
  game::replace_file::set_before_rename_hook({});
  EXPECT_EQ(first->failure(), std::nullopt);
  EXPECT_EQ(second->failure(), std::nullopt);
  EXPECT_EQ(save_date::load(1, false).year, 4);
  EXPECT_EQ(saves_counted(), 2);
  // The counters file is also written by its first read, when it is missing.
  EXPECT_THAT(replaced, ::testing::ElementsAre("otherdate.bin.saving", "savedate.bin.saving", "otherdate.bin.saving",
                                               "savedate.bin.saving", "otherdate.bin.saving"));
}

// A failure on the writer comes back on the ticket, in the words of the save that failed, and
// the life's file is as it was.
TEST_F(save_beside_test, a_failed_write_comes_back_on_the_ticket_and_changes_nothing) {
  save_date::save(world_of_year(5), 1);
  const auto before = read_file(life_folder() / "savedate.bin");
  game::replace_file::set_before_rename_hook([](const std::filesystem::path& temporary) {
    if (temporary.filename() == "savedate.bin.saving") throw game::save_error("disk full");
  });
  const auto ticket = game::save_beside(save_date::world_text(world_of_year(6)), 1);
  ticket->wait();
  game::replace_file::set_before_rename_hook({});
  ASSERT_TRUE(ticket->failure());
  EXPECT_THAT(*ticket->failure(), ::testing::HasSubstr("disk full"));
  EXPECT_EQ(read_file(life_folder() / "savedate.bin"), before);
  EXPECT_EQ(saves_counted(), 1);
}

// A life that is over goes with its folder, even while saves of it are still being written: none
// of them brings the folder back.
TEST_F(save_beside_test, the_folder_of_a_life_that_is_over_stays_gone) {
  game::replace_file::set_before_rename_hook([](const std::filesystem::path&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  game::save_beside(save_date::world_text(world_of_year(8)), 1);
  game::save_beside(save_date::world_text(world_of_year(9)), 1);
  save_date::remove_life_folder(1);
  rt.background().wait_idle();
  game::replace_file::set_before_rename_hook({});
  EXPECT_FALSE(std::filesystem::exists(life_folder()));
}

TEST_F(save_beside_test, an_unfinished_ticket_has_no_outcome_yet) {
  const game::save_ticket unfinished;
  EXPECT_FALSE(unfinished.finished());
  EXPECT_THROW((void)unfinished.failure(), std::logic_error);
  const auto failed = game::save_ticket::failed("no text");
  EXPECT_TRUE(failed->finished());
  EXPECT_EQ(failed->failure(), std::optional<std::string>("no text"));
}

}  // namespace
