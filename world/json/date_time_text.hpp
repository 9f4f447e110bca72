#pragma once

#include <string>
#include <string_view>

#include "engine/clock.hpp"

namespace game::json {

// ISO 8601 round-trip text of a date-time: the wall-clock reading, up to seven fraction digits
// with trailing zeros dropped, then the offset when the reading has one
// ("2024-05-01T00:00:00+08:00"; the zero date is "0001-01-01T00:00:00").
// Throws std::out_of_range for a reading outside the years 1 to 9999.
std::string date_time_text(const engine::date_time& value);

// Reads that text back: a text with an offset ("Z" is the offset zero) becomes the local time of
// the same instant (engine::clock::to_local); a text without an offset gives a reading without
// one. Throws misfit when the text is not such a date-time.
engine::date_time date_time_from_text(std::string_view text);

}  // namespace game::json
