#include <gtest/gtest.h>

#include <stdexcept>

#include "world/json/date_time_text.hpp"
#include "world/json/read_error.hpp"

namespace {

using engine::date_time;
using game::json::date_time_from_text;
using game::json::date_time_text;

TEST(date_time_text, round_trip_texts) {
  struct case_data {
    date_time value;
    const char* text;
  };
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
    EXPECT_EQ(date_time_text(value), text);
    EXPECT_EQ(date_time_from_text(text), value) << text;
  }
}

TEST(date_time_text, utc_designator_keeps_the_reading_at_offset_zero) {
  EXPECT_EQ(date_time_from_text("2024-05-01T10:00:00Z"), date_time::from_civil(2024, 5, 1, 10, 0, 0, 0, 0));
}

TEST(date_time_text, malformed_texts_are_read_errors) {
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
  before_zero.ticks = -1;
  date_time after_end = date_time::from_civil(9999, 12, 31, 23, 59, 59, 9999999);
  after_end.ticks += 1;
  EXPECT_THROW(date_time_text(before_zero), std::out_of_range);
  EXPECT_THROW(date_time_text(after_end), std::out_of_range);
}

}  // namespace
