/*
 * Checks the services that programs reach through static calls: random numbers, the clock, the
 * application's data folder and quit flag, and settings. Their state is shared by the whole
 * process, so the tests seed or script it first and put clock source, folder, quit flag and
 * settings back afterwards. Random draws take scripted values before seeded ones, and settings
 * take environment variables before values from the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/app.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "engine/settings.hpp"

namespace {

// The maximum is left out: range(3, 6) gives 3, 4 or 5. With 2000 draws, missing one of the ends
// by chance is practically impossible. An empty or reversed range gives its first argument.
TEST(random_source, integer_range_is_half_open_and_degenerate_ranges_give_min) {
  engine::random::seed(7);
  bool saw_low = false, saw_high = false;
  for (int i = 0; i < 2000; ++i) {
    int v = engine::random::range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    saw_low |= v == 3;
    saw_high |= v == 5;
  }
  EXPECT_TRUE(saw_low && saw_high);
  EXPECT_EQ(engine::random::range(5, 5), 5);
  EXPECT_EQ(engine::random::range(5, 2), 5);
  // The width of this range is 2^32 - 1, which does not fit into an int, so the draw must be
  // computed in a wider type.
  int wide = engine::random::range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(random_source, floats_include_both_ends) {
  engine::random::seed(11);
  for (int i = 0; i < 1000; ++i) {
    float v = engine::random::range(2.0f, 4.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 4.0f);
  }
  // Both ends are reachable: the draw has 2^24 + 1 outcomes, so look for them through the script.
  engine::random::script_floats({0.0f, 1.0f});
  // A scripted float is the fraction of the way from minimum to maximum, not the result: 0 gives 2
  // and 1 gives 4.
  EXPECT_EQ(engine::random::range(2.0f, 4.0f), 2.0f);
  EXPECT_EQ(engine::random::range(2.0f, 4.0f), 4.0f);
}

// Ends where min + (max - min) * t rounds past the maximum, or short of it at t = 1.
TEST(random_source, a_float_range_never_passes_its_maximum_and_gives_it_exactly) {
  struct {
    float min, max;
  } ranges[] = {{-0x1.826e1ap+2f, 0x1.645694p+2f}, {-0x1.c42ffcp+2f, 0x1.242eccp+3f},
                {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
  const float below_one = std::nextafter(1.0f, 0.0f);
  for (auto& r : ranges) {
    // Used up in order by the three draws below: the exact end, the largest fraction below 1,
    // where rounding could pass the maximum, and the middle, which must stay finite.
    engine::random::script_floats({1.0f, below_one, 0.5f});
    EXPECT_EQ(engine::random::range(r.min, r.max), r.max) << r.max;
    EXPECT_LE(engine::random::range(r.min, r.max), r.max) << r.max;
    float middle = engine::random::range(r.min, r.max);
    EXPECT_TRUE(std::isfinite(middle) && middle >= r.min && middle <= r.max) << r.max;
  }
  engine::random::seed(5);
  for (int i = 0; i < 20000; ++i) ASSERT_LE(engine::random::range(-0x1.826e1ap+2f, 0x1.645694p+2f), 0x1.645694p+2f);
}

TEST(random_source, seeds_reproduce_and_scripts_come_first) {
  engine::random::seed(99);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(engine::random::range(0, 1000));
  engine::random::seed(99);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::random::range(0, 1000), first[static_cast<std::size_t>(i)]);
  engine::random::script_ints({4, 8});
  // Scripted integers come back as they are, even outside the range asked for; scripted floats, by
  // contrast, are scaled into it.
  EXPECT_EQ(engine::random::range(0, 2), 4);
  EXPECT_EQ(engine::random::range(0, 2), 8);
  engine::random::script_ints({1});
  // Drops the unused 1, so the next draw must come from the seed again.
  engine::random::clear_script();
  engine::random::seed(99);
  EXPECT_EQ(engine::random::range(0, 1000), first[0]);
}

TEST(clock_service, civil_fields_offsets_and_spans) {
  // The fraction of 5'000'000 ticks is half a second, and the offset from UTC is given in minutes.
  auto t = engine::date_time::from_civil(2024, 2, 29, 23, 59, 58, 5'000'000, 8 * 60);
  EXPECT_EQ(t.year(), 2024);
  EXPECT_EQ(t.month(), 2);
  EXPECT_EQ(t.day(), 29);
  EXPECT_EQ(t.hour(), 23);
  EXPECT_EQ(t.second(), 58);
  // 23:59:58.5 plus 2.5 s is 00:00:01 of the next day, and 29 February of a leap year is followed
  // by 1 March.
  auto later = t.add_seconds(2.5);
  EXPECT_EQ(later.month(), 3);
  EXPECT_EQ(later.day(), 1);
  EXPECT_DOUBLE_EQ(later.seconds_since(t), 2.5);
  // 23:59 at eight hours ahead is 15:59 in UTC; spans compare instants, not the civil fields.
  auto same_instant_utc = engine::date_time::from_civil(2024, 2, 29, 15, 59, 58, 5'000'000, 0);
  EXPECT_DOUBLE_EQ(t.seconds_since(same_instant_utc), 0);
  EXPECT_EQ(t.date().hour(), 0);
  EXPECT_THROW(engine::date_time::from_civil(2023, 2, 29), std::out_of_range);
  EXPECT_EQ(engine::date_time{}.year(), 1);
  // A span never leads out of the years a save can hold.
  auto last_second = engine::date_time::from_civil(9999, 12, 31, 23, 59, 59);
  // Half a second still fits into year 9999, but a whole one would begin year 10000 and throws.
  // Likewise the default value is the first instant, with nothing before it.
  EXPECT_EQ(last_second.add_seconds(0.5).fraction_ticks(), 5'000'000);
  EXPECT_THROW(last_second.add_seconds(1), std::out_of_range);
  EXPECT_THROW(engine::date_time{}.add_seconds(-1), std::out_of_range);
}

TEST(clock_service, the_source_can_be_injected) {
  auto fixed = engine::date_time::from_civil(2026, 12, 29, 10, 0, 0);
  engine::clock::set_source([fixed] { return fixed; });
  EXPECT_EQ(engine::clock::now(), fixed);
  EXPECT_EQ(engine::clock::today().hour(), 0);
  // An empty function brings back the real clock; otherwise later tests in this process would read
  // the fixed date.
  engine::clock::set_source({});
  EXPECT_GT(engine::clock::now().year(), 2000);
}

TEST(app_service, data_folder_and_quit_request) {
  auto saved = engine::app::persistent_data_path();
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(engine::app::default_data_path(), std::filesystem::path("/tmp/xdg-test/lifesim"));
  ::unsetenv("XDG_DATA_HOME");
  engine::app::set_persistent_data_path("/tmp/elsewhere");
  EXPECT_EQ(engine::app::persistent_data_path(), std::filesystem::path("/tmp/elsewhere"));
  // The folder and the quit flag belong to the process, so both are put back for the tests that
  // follow.
  engine::app::set_persistent_data_path(saved);
  EXPECT_FALSE(engine::app::is_editor());
  engine::app::quit();
  EXPECT_TRUE(engine::app::quit_requested());
  engine::app::reset_quit();
}

TEST(settings_service, file_values_environment_overrides_and_errors) {
  // Named by the process: programs running side by side would otherwise write one file.
  auto file = std::filesystem::temp_directory_path() / ("lifesim-settings-test-" + std::to_string(::getpid()) + ".ini");
  {
    // The inner block closes the stream, so the text is on disk before load reads it.
    std::ofstream out(file);
    out << "# comment\n debug_build = yes \nname=青禾\n";
  }
  engine::settings::clear();
  engine::settings::load(file);
  // The key is written with blanks around it and its value is "yes": blanks are trimmed, and the
  // word counts as true.
  EXPECT_TRUE(engine::settings::get_flag("debug_build", false));
  EXPECT_EQ(engine::settings::get_or("name", ""), "青禾");
  ::setenv("LIFESIM_NAME", "from env", 1);
  // The variable was set after load, so the environment is looked up on reading and wins over the
  // file's value.
  EXPECT_EQ(engine::settings::get_or("name", ""), "from env");
  ::unsetenv("LIFESIM_NAME");
  EXPECT_FALSE(engine::settings::get("missing"));
  {
    // Opening the file again empties it, so the line without an equals sign is its whole content
    // and load has to fail on it.
    std::ofstream out(file);
    out << "no equals sign\n";
  }
  EXPECT_THROW(engine::settings::load(file), std::runtime_error);
  engine::settings::clear();
  std::filesystem::remove(file);
}

}  // namespace
