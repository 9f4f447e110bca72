/*
 * Converts between calendar dates and 100 ns ticks, and supplies the current time from an injected
 * source or the system clock. The calendar work goes through day counts from 1970, shifted by
 * days_to_unix_epoch to the tick origin in year 1. Ticks hold the local reading, so the field
 * getters ignore the offset, while comparisons and zone changes go through utc_ticks(). The source
 * is shared between threads behind a mutex.
 */
#include "engine/clock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t days_to_unix_epoch = 719'162;

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January 2024 belongs to 2023.
  y -= m <= 2;
  // Rounds down for negative years too: -1 falls in era -1, where plain division would give 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0. For May 1 the month index is 2, and (153 * 2 + 2) / 5 =
  // 61, the days of March and April.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and doe is 135080: 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// The inverse of days_from_civil().
civil civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing. On the last day of an era, doe =
  // 146096, they give 145999 / 365 = 399; without the last term it would be 400, a year too many.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February move back to the following calendar year.
  return {y + (m <= 2), m, d};
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table.
int days_in_month(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : days[month - 1];
}

civil civil_of(std::int64_t ticks) {
  return civil_from_days(ticks / date_time::ticks_per_day - days_to_unix_epoch);
}

date_time real_now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Whole minutes: an offset's odd seconds are dropped. At UTC+2 this is 120, which adds
  // 72,000,000,000 ticks below.
  auto offset_minutes = static_cast<std::int32_t>(local.tm_gmtoff / 60);
  auto utc_ticks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100 +
                   days_to_unix_epoch * date_time::ticks_per_day;
  date_time t;
  t.ticks = utc_ticks + static_cast<std::int64_t>(offset_minutes) * 60 * date_time::ticks_per_second;
  t.offset_minutes = offset_minutes;
  t.has_offset = true;
  return t;
}

struct clock_state {
  std::mutex lock;
  std::function<date_time()> source;
};

clock_state& state() {
  static clock_state s;
  return s;
}

}  // namespace

date_time date_time::from_civil(int year, int month, int day, int hour, int minute, int second,
                                std::int64_t fraction_ticks, std::int32_t offset, bool with_offset) {
  // The month is tested before days_in_month() uses it, and the order of the || terms guarantees
  // that. A leap second, 60, is refused. The offset must be within 14 hours even when with_offset
  // is false and it is then discarded.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fraction_ticks < 0 ||
      fraction_ticks >= ticks_per_second || offset < -14 * 60 || offset > 14 * 60) {
    throw std::out_of_range("date_time: not a valid date or time");
  }
  date_time t;
  std::int64_t days = days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                      days_to_unix_epoch;
  // 0001-01-02 gives days = 1 and so exactly ticks_per_day. The 60LL factors keep the arithmetic
  // in 64 bits.
  t.ticks = days * ticks_per_day + ((hour * 60LL + minute) * 60LL + second) * ticks_per_second + fraction_ticks;
  t.offset_minutes = with_offset ? offset : 0;
  t.has_offset = with_offset;
  return t;
}

int date_time::year() const { return static_cast<int>(civil_of(ticks).year); }
int date_time::month() const { return static_cast<int>(civil_of(ticks).month); }
int date_time::day() const { return static_cast<int>(civil_of(ticks).day); }
int date_time::hour() const { return static_cast<int>(ticks % ticks_per_day / (3600 * ticks_per_second)); }
int date_time::minute() const { return static_cast<int>(ticks % (3600 * ticks_per_second) / (60 * ticks_per_second)); }
int date_time::second() const { return static_cast<int>(ticks % (60 * ticks_per_second) / ticks_per_second); }
std::int64_t date_time::fraction_ticks() const { return ticks % ticks_per_second; }

date_time date_time::date() const {
  date_time t = *this;
  t.ticks -= ticks % ticks_per_day;
  return t;
}

// Noon at offset 120 becomes 10:00.
std::int64_t date_time::utc_ticks() const {
  return ticks - static_cast<std::int64_t>(offset_minutes) * 60 * ticks_per_second;
}

double date_time::seconds_since(const date_time& earlier) const {
  return static_cast<double>(utc_ticks() - earlier.utc_ticks()) / static_cast<double>(ticks_per_second);
}

// Moves the reading and keeps its offset, even if the zone would have another one at the new time.
date_time date_time::add_seconds(double seconds) const {
  constexpr double max_ticks = 3.0e18;
  double delta = std::round(seconds * static_cast<double>(ticks_per_second));
  // Checked before the cast, since converting a NaN or too large double to an integer is
  // undefined. The bound also keeps the sum below within 64 bits for readings before end_ticks.
  if (!std::isfinite(delta) || delta > max_ticks || delta < -max_ticks) {
    throw std::out_of_range("date_time: span out of range");
  }
  date_time t = *this;
  t.ticks += static_cast<std::int64_t>(delta);
  if (t.ticks < 0 || t.ticks >= end_ticks) throw std::out_of_range("date_time: outside the years 1 to 9999");
  return t;
}

date_time clock::now() {
  std::function<date_time()> source;
  {
    std::lock_guard guard(state().lock);
    // Copied under the lock but called outside it, so a source may use the clock itself without
    // deadlock.
    source = state().source;
  }
  return source ? source() : real_now();
}

date_time clock::today() { return now().date(); }

// Goes through UTC, so the incoming offset doesn't matter to the instant: noon at 120 becomes
// 15:30 at 330.
date_time clock::to_local(const date_time& reading) {
  std::function<date_time()> source;
  {
    std::lock_guard guard(state().lock);
    source = state().source;
  }
  std::int32_t offset_minutes = 0;
  if (source) {
    offset_minutes = source().offset_minutes;
  } else {
    const std::int64_t unix_seconds =
        reading.utc_ticks() / date_time::ticks_per_second - days_to_unix_epoch * 86'400;
    const auto seconds = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) throw std::out_of_range("date_time: no local time for this instant");
    offset_minutes = static_cast<std::int32_t>(local.tm_gmtoff / 60);
  }
  date_time local_reading;
  local_reading.ticks = reading.utc_ticks() + static_cast<std::int64_t>(offset_minutes) * 60 * date_time::ticks_per_second;
  // Near the ends of the range the offset alone can push a valid reading out, such as the first
  // hour of year 1 moved west.
  if (local_reading.ticks < 0 || local_reading.ticks >= date_time::end_ticks) {
    throw std::out_of_range("date_time: the local reading falls outside the years 1 to 9999");
  }
  local_reading.offset_minutes = offset_minutes;
  local_reading.has_offset = true;
  return local_reading;
}

void clock::set_source(std::function<date_time()> source) {
  std::lock_guard guard(state().lock);
  state().source = std::move(source);
}

}  // namespace engine
