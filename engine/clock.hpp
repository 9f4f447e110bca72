#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A point in time as the game keeps it: the wall-clock reading in 100 ns ticks counted from
// 0001-01-01T00:00:00, and the offset from UTC that reading had. The zero date (ticks 0) carries
// no offset, like a date that was never set.
struct date_time {
  static constexpr std::int64_t ticks_per_second = 10'000'000;
  static constexpr std::int64_t ticks_per_day = ticks_per_second * 86'400;
  // The first tick after 9999-12-31T23:59:59.9999999, the end of the
  // years 1 to 9999 that the date-time text can hold: the readings the engine makes or reads lie
  // before it, so whatever is read can be written again.
  static constexpr std::int64_t end_ticks = 3'652'059 * ticks_per_day;

  std::int64_t ticks = 0;
  std::int32_t offset_minutes = 0;
  bool has_offset = false;

  // Builds a wall-clock reading; month 1-12, day 1-31; throws std::out_of_range on a date that is not one.
  static date_time from_civil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              std::int64_t fraction_ticks = 0, std::int32_t offset_minutes = 0,
                              bool has_offset = true);

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  std::int64_t fraction_ticks() const;  // below one second

  // Midnight of the same day, same offset.
  date_time date() const;
  // The same instant as UTC ticks, for spans between readings taken at different offsets.
  std::int64_t utc_ticks() const;
  // Seconds from `earlier` to this reading (negative when earlier is later).
  double seconds_since(const date_time& earlier) const;
  date_time add_seconds(double seconds) const;

  bool operator==(const date_time&) const = default;
};

// The local date and time. Real by default; tests and the headless driver inject their own.
class clock {
public:
  static date_time now();
  static date_time today();
  // The same instant as a local reading: at the offset the machine's zone has at that instant,
  // or, while a source is injected, at the offset of the source's now(). Throws
  // std::out_of_range when that local reading falls outside the years 1 to 9999.
  static date_time to_local(const date_time& reading);
  // Replaces the source of now(); an empty function restores the real clock.
  static void set_source(std::function<date_time()> source);
};

}  // namespace engine
