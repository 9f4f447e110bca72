#pragma once

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "world/json/misfit.hpp"

namespace game::json {

// The text of a float: the shortest digits that read back as the same float, with ".0" behind a
// whole number so the text still says it is a fraction type (1.0f is "1.0", 0.1f is "0.1").
// Not-a-number and the infinities are "NaN", "Infinity" and "-Infinity", for the writer to quote.
std::string number_text(float value);
// The same for a double.
std::string number_text(double value);

// Whether a float's text is one of the quoted words, not a JSON number.
bool is_number_word(std::string_view text);

// A float or double from a JSON number literal (an integer literal too) or one of the quoted
// words; throws misfit when the literal does not fit the type.
float float_from_text(std::string_view text);
double double_from_text(std::string_view text);

// An integer of type T from a JSON number literal; throws misfit for fractions, exponents and
// values outside the type.
template <class T>
T integer_from_text(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, fault] = std::from_chars(text.data(), end, value);
  if (fault == std::errc{} && stop == end) return value;
  throw misfit("expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max()) + ", got " + std::string(text));
}

}  // namespace game::json
