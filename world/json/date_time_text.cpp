/*
 * Converts date-times to and from ISO 8601 text. Writing checks the tick range, then appends
 * zero-padded fields in order. Reading walks the text once with a scanner whose position moves
 * forward only, so the calls must follow the order of the text; fraction and offset are optional.
 * Text that breaks the pattern, has something left over or names an impossible reading ends in the
 * same misfit, which quotes the whole text.
 */
#include "world/json/date_time_text.hpp"

#include <cstdint>
#include <stdexcept>

#include "world/json/misfit.hpp"

namespace game::json {
namespace {

constexpr int fraction_digits = 7;

// Fills the digits from the right, so 5 at width 2 gives "05". The value must not be negative, and
// digits beyond the width would be dropped.
void append_digits(std::string& out, std::int64_t value, int width) {
  std::string digits(static_cast<std::size_t>(width), '0');
  for (auto at = digits.rbegin(); at != digits.rend(); ++at, value /= 10) *at = static_cast<char>('0' + value % 10);
  out += digits;
}

// Walks the text left to right; every step throws the same misfit when the text is not a date-time.
class date_time_scanner {
public:
  explicit date_time_scanner(std::string_view text) : text_(text) {}

  [[noreturn]] void reject() const {
    throw misfit("expected an ISO 8601 date-time, got \"" + std::string(text_) + "\"");
  }

  int digits(std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (at_end() || peek() < '0' || peek() > '9') reject();
      value = value * 10 + (text_[at_++] - '0');
    }
    return value;
  }

  void expect(char wanted) {
    if (!take(wanted)) reject();
  }

  bool take(char wanted) {
    if (at_end() || peek() != wanted) return false;
    ++at_;
    return true;
  }

  // Up to seven fraction digits as ticks below one second.
  std::int64_t fraction() {
    std::int64_t ticks = 0;
    int count = 0;
    while (!at_end() && peek() >= '0' && peek() <= '9') {
      // Counting before the comparison lets the seventh digit in and rejects the eighth.
      if (++count > fraction_digits) reject();
      ticks = ticks * 10 + (text_[at_++] - '0');
    }
    if (count == 0) reject();
    // Scales a short fraction up to ticks: "25" is read as 25, then five more zeros make it
    // 2500000.
    for (; count < fraction_digits; ++count) ticks *= 10;
    return ticks;
  }

  bool at_end() const { return at_ >= text_.size(); }

private:
  // Callers test at_end() first, because at() past the end throws std::out_of_range rather than
  // the misfit.
  char peek() const { return text_.at(at_); }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string date_time_text(const engine::date_time& value) {
  if (value.ticks < 0 || value.ticks >= engine::date_time::end_ticks) {
    throw std::out_of_range("date-time outside the years 1 to 9999 has no ISO 8601 text");
  }
  std::string text;
  append_digits(text, value.year(), 4);
  text += '-';
  append_digits(text, value.month(), 2);
  text += '-';
  append_digits(text, value.day(), 2);
  text += 'T';
  append_digits(text, value.hour(), 2);
  text += ':';
  append_digits(text, value.minute(), 2);
  text += ':';
  append_digits(text, value.second(), 2);
  if (std::int64_t fraction = value.fraction_ticks(); fraction != 0) {
    text += '.';
    append_digits(text, fraction, fraction_digits);
    // The fraction is not zero here, so the search stops at one of its digits and never eats the
    // point: ".2500000" becomes ".25".
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (value.has_offset) {
    const std::int32_t minutes = value.offset_minutes;
    text += minutes < 0 ? '-' : '+';
    // Splitting the magnitude keeps the sign out of both parts: -330 gives "-05:30".
    const std::int32_t magnitude = minutes < 0 ? -minutes : minutes;
    append_digits(text, magnitude / 60, 2);
    text += ':';
    append_digits(text, magnitude % 60, 2);
  }
  return text;
}

engine::date_time date_time_from_text(std::string_view text) {
  date_time_scanner scan(text);
  const int year = scan.digits(4);
  scan.expect('-');
  const int month = scan.digits(2);
  scan.expect('-');
  const int day = scan.digits(2);
  scan.expect('T');
  const int hour = scan.digits(2);
  scan.expect(':');
  const int minute = scan.digits(2);
  scan.expect(':');
  const int second = scan.digits(2);
  const std::int64_t fraction = scan.take('.') ? scan.fraction() : 0;
  bool has_offset = false;
  std::int32_t offset_minutes = 0;
  if (scan.take('Z')) {
    has_offset = true;
  } else if (bool ahead = scan.take('+'); ahead || scan.take('-')) {
    const int hours = scan.digits(2);
    scan.expect(':');
    const int minutes = scan.digits(2);
    if (minutes > 59) scan.reject();
    has_offset = true;
    // The sign covers hours and minutes alike, so "-05:30" gives -(5 * 60 + 30) = -330.
    offset_minutes = (ahead ? 1 : -1) * (hours * 60 + minutes);
  }
  if (!scan.at_end()) scan.reject();
  // An out_of_range raised while building or converting the reading becomes a misfit, so callers
  // meet one kind of error for bad text.
  try {
    const auto reading =
        engine::date_time::from_civil(year, month, day, hour, minute, second, fraction, offset_minutes, has_offset);
    // A reading with an offset comes back as the local time of the same instant, so that a day
    // stored elsewhere is compared with today's local date.
    return has_offset ? engine::clock::to_local(reading) : reading;
  } catch (const std::out_of_range&) {
    scan.reject();
  }
}

}  // namespace game::json
