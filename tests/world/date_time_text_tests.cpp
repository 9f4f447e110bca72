/*
 * Tests the turning of date readings into text and back, including the shift of a reading with an
 * offset into local time. The local zone is set for the length of a scope by one of two helpers,
 * either through the engine's clock or through the TZ variable, and both undo their change when
 * destroyed. They must therefore be named variables, as a temporary would end before the next
 * statement. The remaining tests cover the ends of the calendar and malformed texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/clock.hpp"

#include "world/json/date_time_text.hpp"
#include "world/json/read_error.hpp"

namespace {

using engine::date_time;
using game::json::date_time_from_text;
using game::json::date_time_text;

// The local zone for one test: a clock whose readings carry that offset.
struct local_offset {
  explicit local_offset(int minutes) {
    // Only the offset of this reading matters to the tests; date and hour are arbitrary. `minutes`
    // is captured by value because the source outlives the constructor.
    engine::clock::set_source([minutes] { return date_time::from_civil(2024, 5, 1, 12, 0, 0, 0, minutes); });
  }
  // Clears the source, so the offset does not reach later tests or the `machine_zone` part of the
  // same test.
  ~local_offset() { engine::clock::set_source({}); }
};

// The machine's own zone for one test, through the TZ variable.
struct machine_zone {
  explicit machine_zone(const char* zone) {
    // Copied before `setenv`, which may invalidate the pointer that `getenv` returned.
    if (const char* old = std::getenv("TZ")) saved = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new value; the destructor does the same after restoring the
    // old one.
    tzset();
  }
  ~machine_zone() {
    if (saved) {
      setenv("TZ", saved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // Empty if TZ was not set at all, which is restored by unsetting it and not by an empty value.
  std::optional<std::string> saved;
};

TEST(date_time_text, round_trip_texts) {
  struct case_data {
    date_time value;
    const char* text;
  };
  // The fraction counts in ten-millionths of a second and loses its trailing zeros: 5000000 gives
  // ".5" and 1000 gives ".0001". An offset of -90 minutes is written "-01:30", and zero minutes
  // still gives "+00:00". Readings without an offset, the default one among them, end after the
  // seconds.
  const case_data cases[] = {
      {date_time{}, "0001-01-01T00:00:00"},
      {date_time::from_civil(2024, 5, 1, 0, 0, 0, 0, 8 * 60), "2024-05-01T00:00:00+08:00"},
      {date_time::from_civil(2024, 5, 1, 10, 20, 30, 1234567, 8 * 60), "2024-05-01T10:20:30.1234567+08:00"},
      {date_time::from_civil(2024, 5, 1, 10, 20, 30, 5000000, 8 * 60), "2024-05-01T10:20:30.5+08:00"},
      {date_time::from_civil(2024, 2, 29, 23, 59, 59, 1000, -90), "2024-02-29T23:59:59.0001-01:30"},
      {date_time::from_civil(1999, 12, 31, 1, 2, 3, 0, 0), "1999-12-31T01:02:03+00:00"},
      {date_time::from_civil(2030, 7, 4, 5, 6, 7, 0, 0, false), "2030-07-04T05:06:07"},
      {date_time::from_civil(9999, 12, 31, 23, 59, 59, 9999999, 14 * 60), "9999-12-31T23:59:59.9999999+14:00"},
  };
  for (const auto& [value, text] : cases) {
    // Read where the text was written: the local time is the reading itself.
    const local_offset here(value.offset_minutes);
    EXPECT_EQ(date_time_text(value), text);
    EXPECT_EQ(date_time_from_text(text), value) << text;
  }
}

TEST(date_time_text, a_reading_with_an_offset_becomes_the_local_time_of_the_same_instant) {
  {
    const local_offset here(2 * 60);
    // Midnight at +08:00 is 16:00 UTC on the day before, and two hours more make it 18:00 on April
    // 30.
    EXPECT_EQ(date_time_from_text("2024-05-01T00:00:00+08:00"), date_time::from_civil(2024, 4, 30, 18, 0, 0, 0, 2 * 60));
    EXPECT_EQ(date_time_from_text("2024-05-01T10:00:00Z"), date_time::from_civil(2024, 5, 1, 12, 0, 0, 0, 2 * 60));
    // A reading without an offset is no instant: it stays as written.
    EXPECT_EQ(date_time_from_text("2030-07-04T05:06:07"), date_time::from_civil(2030, 7, 4, 5, 6, 7, 0, 0, false));
  }
  // Comes after the block above, so that the clock's source is gone and the machine's zone
  // decides.
  const machine_zone utc("UTC");
  EXPECT_EQ(date_time_from_text("2024-05-01T00:00:00+08:00"), date_time::from_civil(2024, 4, 30, 16, 0, 0, 0, 0));
  // In a TZ value the sign is reversed: "JST-9" lies nine hours east of UTC. So 16:00 UTC becomes
  // 01:00 on May 1. This object saved "UTC" and is destroyed first, after which `utc` restores the
  // original.
  const machine_zone tokyo("JST-9");
  EXPECT_EQ(date_time_from_text("2024-05-01T00:00:00+08:00"), date_time::from_civil(2024, 5, 1, 1, 0, 0, 0, 9 * 60));
}

TEST(date_time_text, a_local_time_before_the_zero_date_is_a_read_error) {
  const local_offset here(-10 * 60);
  // Ten hours back from 05:00 on the very first day falls before the zero date, although the text
  // itself is a valid reading.
  EXPECT_THROW(date_time_from_text("0001-01-01T05:00:00+00:00"), game::json::read_error);
}

// What reads can always be written back: a text whose local time falls past the year 9999 is
// refused when it is read, not when the record is saved again.
TEST(date_time_text, a_local_time_past_the_year_9999_is_a_read_error) {
  const local_offset here(8 * 60);
  // The first is past the end in UTC already. The second becomes 24:00 at +08:00, exactly one tick
  // too late.
  for (const char* text : {"9999-12-31T23:59:59-01:00", "9999-12-31T16:00:00Z"}) {
    EXPECT_THROW(date_time_from_text(text), game::json::read_error) << text;
  }
  // One tick earlier than the refused 16:00, so it is the last instant that can be read at this
  // offset, and it must also be writable.
  const date_time last = date_time_from_text("9999-12-31T15:59:59.9999999Z");
  EXPECT_EQ(date_time_text(last), "9999-12-31T23:59:59.9999999+08:00");
}

TEST(date_time_text, malformed_texts_are_read_errors) {
  // Each text departs from the format or the calendar in its own way: 2023 has no February 29, the
  // fraction takes at most seven digits, and an offset of 15:00 is refused where the round trip
  // accepts 14:00. The last one uses full-width digits, which must not count as digits.
  const char* texts[] = {"",
                         "2024-5-01T00:00:00",
                         "2024-05-01 00:00:00",
                         "2024-05-01",
                         "2024-02-30T00:00:00",
                         "2023-02-29T00:00:00",
                         "0000-01-01T00:00:00",
                         "2024-05-01T24:00:00",
                         "2024-05-01T00:60:00",
                         "2024-05-01T00:00:00.",
                         "2024-05-01T00:00:00.12345678",
                         "2024-05-01T00:00:00+08:60",
                         "2024-05-01T00:00:00+15:00",
                         "2024-05-01T00:00:00+0800",
                         "2024-05-01T00:00:00Zx",
                         "２０２４-05-01T00:00:00"};
  for (const char* text : texts) EXPECT_THROW(date_time_from_text(text), game::json::read_error) << text;
}

TEST(date_time_text, readings_outside_four_digit_years_have_no_text) {
  date_time before_zero;
  // One tick before the first reading and, below, one tick after the last: the nearest values on
  // either side that must be refused.
  before_zero.ticks = -1;
  date_time after_end = date_time::from_civil(9999, 12, 31, 23, 59, 59, 9999999);
  after_end.ticks += 1;
  EXPECT_THROW(date_time_text(before_zero), std::out_of_range);
  EXPECT_THROW(date_time_text(after_end), std::out_of_range);
}

}  // namespace
