/*
 * Checks the meta record kept apart from any single life: player_data goes to and from
 * playerdata.bin, with its balance capped at 10000 on load and on save. The operations that record
 * an achievement or an ending load the record, change it and save it again, and they need a
 * running life, because one under the special name must leave the file alone. Tests plant records
 * with store_raw, which goes round the cap, and in places parse the stored text directly, since
 * load would apply the cap itself and hide what the file holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "persistence/base_save.hpp"
#include "persistence/player_data.hpp"
#include "save_folder_fixture.hpp"
#include "tests/support/stand_in_life.hpp"
#include "world/json/json.hpp"

namespace {

using game::player_data;
using ::testing::ElementsAre;

// A meta record on a fixed day, with an ordinary life running.
class player_data_test : public save_folder_fixture {
protected:
  void SetUp() override {
    save_folder_fixture::SetUp();
    // The offset is given in minutes, so 8 * 60 is UTC+8. Fixing it along with the time keeps the
    // local times in the expected values the same on every machine.
    engine::clock::set_source([] { return engine::date_time::from_civil(2024, 5, 1, 13, 45, 10, 0, 8 * 60); });
    game::register_live_game(life_);
  }

  // Undoes SetUp in reverse order. The registered game and the clock source are global and would
  // otherwise reach into the tests that run next.
  void TearDown() override {
    game::register_live_game({});
    engine::clock::set_source({});
    save_folder_fixture::TearDown();
  }

  // Usable only until end_the_life, which leaves life_ null.
  game::special_value& running_life() { return *life_->sp; }

  // Dropping this pointer ends the life because the registry does not keep it alive; the
  // has_live_game check further down relies on that.
  void end_the_life() { life_.reset(); }

  std::filesystem::path player_file() const { return data_folder_ / "game_data" / "playerdata.bin"; }

  // Stores a record as it is, without the cap of player_data::save, as an older file may hold it.
  static void store_raw(const player_data& p) { game::base_save::save_data(p, "playerdata.bin"); }

  static player_data with_fragments(int soul_fragment) {
    player_data p;
    p.soul_fragment = soul_fragment;
    return p;
  }

  std::shared_ptr<test_support::stand_in_life> life_ = std::make_shared<test_support::stand_in_life>();
};

TEST_F(player_data_test, a_fresh_installation_gets_the_defaults_in_member_order_and_keeps_them) {
  player_data p = player_data::load();
  EXPECT_EQ(p.soul_fragment, 100);
  EXPECT_EQ(p.wanhua_event_year, 5);
  EXPECT_TRUE(p.music);
  EXPECT_EQ(p.player_name, "");
  // The default is midnight of the current local day, so the clock's 13:45:10 must not appear in
  // it.
  EXPECT_EQ(p.ad_time, engine::date_time::from_civil(2024, 5, 1, 0, 0, 0, 0, 8 * 60));
  // Reading the stored text shows that load also wrote the default, and it fixes the order of the
  // members and the form of the times.
  EXPECT_EQ(game::base_save::load_text_if_present("playerdata.bin"),
            "{\"player_gender\":0,\"is_male_ask\":false,\"soul_fragment\":100,\"wanhua_event_year\":5,"
            "\"combo_handbook_data\":[],\"achievement_handbook_data\":[],\"end_data\":[],\"course_data\":[],"
            "\"music\":true,\"player_name\":\"\",\"ad_count\":0,\"ad_time\":\"2024-05-01T00:00:00+08:00\","
            "\"ad_now_cd_time\":\"0001-01-01T00:00:00\",\"ad_cd\":0,\"rebirth_level\":{}}");
}

TEST_F(player_data_test, every_member_comes_back_from_its_file) {
  player_data p;
  p.player_gender = game::gender_type::female;
  p.is_male_ask = true;
  p.soul_fragment = 777;
  p.wanhua_event_year = 25;
  p.combo_handbook_data = {4, 9};
  p.achievement_handbook_data = {3};
  p.end_data = {1000, 2};
  p.course_data = {0, 1, 5};
  p.music = false;
  p.player_name = "青禾客";
  p.ad_count = 3;
  p.ad_time = engine::date_time::from_civil(2023, 12, 31, 0, 0, 0, 0, -5 * 60);
  p.ad_now_cd_time = engine::date_time::from_civil(2024, 1, 2, 3, 4, 5, 1234567, 8 * 60);
  p.ad_cd = 600;
  p.rebirth_level = {{0, 2}, {3, 1}};
  player_data::save(p);

  // A time written at another offset comes back as the same instant in the local time (+8 here).
  player_data expected = p;
  // Midnight at -5 hours is 05:00 UTC, which is 13:00 at +8 on the same day.
  expected.ad_time = engine::date_time::from_civil(2023, 12, 31, 13, 0, 0, 0, 8 * 60);
  // Comparing the texts covers each stored member at once and needs no equality operator on the
  // record.
  EXPECT_EQ(game::json::to_text(player_data::load()), game::json::to_text(expected));
}

TEST_F(player_data_test, soul_fragments_are_capped_on_load_and_on_save_but_have_no_floor) {
  store_raw(with_fragments(12000));
  EXPECT_EQ(player_data::load().soul_fragment, 10000);

  // save also caps the record it is given, so the caller's copy agrees with the file afterwards;
  // that is why a named variable is passed.
  player_data saved = with_fragments(10001);
  player_data::save(saved);
  EXPECT_EQ(saved.soul_fragment, 10000);
  // Parsed without load, which would cap a stored 10001 and hide a save that did not.
  EXPECT_EQ(game::json::from_text<player_data>(*game::base_save::load_text_if_present("playerdata.bin")).soul_fragment,
            10000);

  store_raw(with_fragments(-50));
  EXPECT_EQ(player_data::load().soul_fragment, -50);
}

// One row per recording operation: the handbook it fills and what its first recording pays.
struct recording {
  const char* name;
  std::function<void(int)> record;
  // A pointer to member lets one test body look into whichever list the row's operation fills.
  std::vector<int> player_data::*handbook;
  int payment;
};

class player_data_recording_test : public player_data_test, public ::testing::WithParamInterface<recording> {};

TEST_P(player_data_recording_test, the_first_recording_pays_up_to_the_cap) {
  // Only 5 below the cap, so a payment of 10 and one of 500 both end at exactly 10000.
  store_raw(with_fragments(9995));
  GetParam().record(7);
  player_data p = player_data::load();
  EXPECT_EQ(p.soul_fragment, 10000);
  EXPECT_THAT(p.*GetParam().handbook, ElementsAre(7));
}

TEST_P(player_data_recording_test, a_stored_balance_at_the_int_limit_is_capped_before_the_payment) {
  // Adding a payment to the largest int would overflow, which is undefined behaviour, so the
  // balance has to be capped before the addition and not after it.
  store_raw(with_fragments(std::numeric_limits<int>::max()));
  GetParam().record(7);
  EXPECT_EQ(player_data::load().soul_fragment, 10000);
}

TEST_P(player_data_recording_test, a_known_id_pays_nothing_but_the_file_is_still_rewritten_with_the_cap) {
  player_data stored = with_fragments(12000);
  (stored.*GetParam().handbook) = {7};
  store_raw(stored);
  GetParam().record(7);
  // Parsing the stored text proves the rewrite; load would show 10000 even if the file still held
  // 12000.
  player_data p = game::json::from_text<player_data>(*game::base_save::load_text_if_present("playerdata.bin"));
  EXPECT_EQ(p.soul_fragment, 10000);
  EXPECT_THAT(p.*GetParam().handbook, ElementsAre(7));
}

TEST_P(player_data_recording_test, a_balance_well_below_the_cap_gets_the_whole_payment_once) {
  // There is no file yet, so the first call starts from the default balance of 100. The second
  // finds the id in the list and pays nothing: 110 for an achievement and 600 for an ending.
  GetParam().record(2);
  GetParam().record(2);
  player_data p = player_data::load();
  EXPECT_EQ(p.soul_fragment, 100 + GetParam().payment);
  EXPECT_THAT(p.*GetParam().handbook, ElementsAre(2));
}

TEST_P(player_data_recording_test, a_life_under_the_special_name_changes_nothing) {
  store_raw(with_fragments(300));
  auto before = read_file(player_file());
  // The id 7 is new and would normally be paid, so an unchanged file shows that this flag stops
  // both the entry and the payment.
  running_life().is_special_name = true;
  GetParam().record(7);
  EXPECT_EQ(read_file(player_file()), before);
}

TEST_P(player_data_recording_test, recording_without_a_running_life_fails_and_writes_nothing) {
  end_the_life();
  ASSERT_FALSE(game::has_live_game());
  // A logic_error and not a save_error, since the calling order is at fault and not the disk. The
  // check for a life has to come before the record is loaded, because loading would already create
  // the default file.
  EXPECT_THROW(GetParam().record(7), std::logic_error);
  EXPECT_FALSE(std::filesystem::exists(player_file()));
}

// The row's name becomes part of the test's name, so it must be unique and made of characters that
// GoogleTest accepts there, without spaces.
INSTANTIATE_TEST_SUITE_P(recordings, player_data_recording_test,
                         ::testing::Values(recording{"achievement", player_data::save_achievement,
                                                     &player_data::achievement_handbook_data, 10},
                                           recording{"ending", player_data::save_end, &player_data::end_data, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(player_data_test, a_tutorial_is_shown_once_its_record_says_so_and_stays_shown_while_the_game_runs) {
  player_data p;
  p.course_data = {3};
  player_data::save(p);
  EXPECT_TRUE(player_data::course_shown(3));
  // A "not shown" answer must not be remembered, as the same question gets the other answer once
  // the file lists 4.
  EXPECT_FALSE(player_data::course_shown(4));
  // A file written outside the game is read anew: the tutorial it adds counts at once; the one it
  // leaves out counts as shown still.
  player_data other;
  other.course_data = {4};
  store_raw(other);
  EXPECT_TRUE(player_data::course_shown(4));
  // The file no longer lists 3, so this answer comes from what the running program remembers. The
  // record itself is not mended: the load below returns 4 alone.
  EXPECT_TRUE(player_data::course_shown(3));
  EXPECT_THAT(player_data::load().course_data, ElementsAre(4));
}

TEST_F(player_data_test, a_rebirth_level_is_added_or_raised_but_never_lowered) {
  player_data stored = with_fragments(12000);
  stored.rebirth_level = {{2, 3}};
  store_raw(stored);

  // Three calls for the three cases: 1 is below the stored 3 and changes nothing, 4 replaces it,
  // and id 5 has no entry yet and gets one.
  player_data::save_rebirth_level(2, 1);
  EXPECT_EQ(player_data::load().rebirth_level_of(2), 3);
  player_data::save_rebirth_level(2, 4);
  EXPECT_EQ(player_data::load().rebirth_level_of(2), 4);
  player_data::save_rebirth_level(5, 1);

  player_data p = game::json::from_text<player_data>(*game::base_save::load_text_if_present("playerdata.bin"));
  EXPECT_EQ(p.rebirth_level, (std::map<int, int>{{2, 4}, {5, 1}}));
  // An id without an entry reads as level 0, so callers need not look for it first.
  EXPECT_EQ(p.rebirth_level_of(9), 0);
  EXPECT_EQ(p.soul_fragment, 10000);
}

// A meta record that has no text fails to save as a full disk does, and the stored one stays.
TEST_F(player_data_test, a_record_that_cannot_be_written_is_a_save_failure_and_the_file_stays) {
  store_raw(with_fragments(321));
  const std::vector<std::uint8_t> stored = read_file(player_file());
  player_data far_cool_down = with_fragments(1);
  // The ticks are set directly to the end of the range, for which no text can be written.
  far_cool_down.ad_now_cd_time.ticks = engine::date_time::end_ticks;
  player_data broken_name = with_fragments(1);
  // These two bytes are not valid UTF-8, so the name cannot become JSON text.
  broken_name.player_name = "\xff\xfe";
  // Both records hold a balance of 1, so one that reached the file would show up against the
  // stored 321.
  for (player_data* p : {&far_cool_down, &broken_name}) {
    EXPECT_THROW(player_data::save(*p), game::save_error);
    EXPECT_EQ(read_file(player_file()), stored);
  }
  EXPECT_EQ(player_data::load().soul_fragment, 321);
}

// A cool-down that ends past the year 9999 where it is read is refused as the file is read, so
// it never reaches a save that could not write it back.
TEST_F(player_data_test, a_cool_down_past_the_year_9999_in_the_file_does_not_read) {
  std::string text = game::json::to_text(with_fragments(321));
  // Has to match the default text exactly; otherwise find returns npos and replace throws
  // out_of_range.
  const std::string zero = "\"ad_now_cd_time\":\"0001-01-01T00:00:00\"";
  // The last second of the year at an offset of -1 hour is 00:59:59 UTC on the next day, and later
  // still at +8, so it lies past the range although the written date looks valid.
  text.replace(text.find(zero), zero.size(), "\"ad_now_cd_time\":\"9999-12-31T23:59:59-01:00\"");
  game::base_save::save_text("playerdata.bin", text);
  const std::vector<std::uint8_t> stored = read_file(player_file());
  try {
    player_data::load();
    FAIL() << "the far date was read";
  } catch (const game::save_error& error) {
    // The message has to name the member, so that a failed load can be traced to the value that
    // caused it.
    EXPECT_THAT(error.what(), ::testing::HasSubstr("ad_now_cd_time"));
  }
  EXPECT_EQ(read_file(player_file()), stored);
}

}  // namespace
