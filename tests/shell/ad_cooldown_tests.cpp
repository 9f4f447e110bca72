#include <gtest/gtest.h>

#include "engine/clock.hpp"
#include "persistence/player_data.hpp"
#include "shell/ad_cooldown.hpp"
#include "world/json/json.hpp"

namespace {

using engine::date_time;

TEST(ad_cooldown, the_stored_cool_down_is_restored_less_the_time_gone_by) {
  const date_time now = date_time::from_civil(2024, 3, 8, 20, 0, 30);
  struct cool_down {
    int stored;
    double began_seconds_ago;
    float expected;
  };
  const cool_down cases[] = {
      {25, 10, 15},
      {25, 10.9, 15},   // only whole seconds count
      {25, 25, 0},      // ends right now
      {25, 26, 0},      // ended before the start
      {25, -100, 25},   // a clock that went back gives no more than was stored
      {0, 0, 0},
      {-5, 0, 0},
      {7200, 3610, 7190},  // only the minutes and seconds of the span are counted
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(game::restored_ad_cd(c.stored, now.add_seconds(-c.began_seconds_ago), now), c.expected)
        << c.stored << " s begun " << c.began_seconds_ago << " s ago";
  }
}

TEST(ad_cooldown, a_new_day_begins_at_midnight_whatever_the_hour_of_either_reading) {
  const date_time day = date_time::from_civil(2024, 3, 8);
  EXPECT_FALSE(game::is_new_ad_day(day, date_time::from_civil(2024, 3, 8, 23, 59, 59)));
  EXPECT_TRUE(game::is_new_ad_day(day, date_time::from_civil(2024, 3, 9)));
  EXPECT_TRUE(game::is_new_ad_day(date_time{}, day));
}

TEST(ad_cooldown, a_day_stored_at_another_offset_is_the_local_day_of_that_instant) {
  // Written at midnight of 1 May in a zone eight hours ahead: here it is still the evening of 30 April.
  engine::clock::set_source([] { return date_time::from_civil(2024, 4, 30, 20, 0, 0, 0, 0); });
  const auto record = game::json::from_text<game::player_data>(R"({"ad_time":"2024-05-01T00:00:00+08:00"})");
  EXPECT_FALSE(game::is_new_ad_day(record.ad_time, engine::clock::today()));
  engine::clock::set_source([] { return date_time::from_civil(2024, 5, 1, 0, 30, 0, 0, 0); });
  EXPECT_TRUE(game::is_new_ad_day(record.ad_time, engine::clock::today()));
  engine::clock::set_source({});
}

}  // namespace
