/*
 * Turns floating-point numbers into text that reads back to the same value, and back again. One
 * template per direction serves float and double, and both directions share the words NaN,
 * Infinity and -Infinity for values without digits.
 */
#include "world/json/number_text.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

namespace game::json {
namespace {

template <class F>
std::string shortest_text(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Plain digits for the everyday range, so a million stays 1000000.0 rather than 1e+06.
  const F magnitude = std::fabs(value);
  // Zero is named apart because it lies below the lower bound; 1e15 itself already takes the
  // general form.
  const bool everyday = magnitude == 0 || (magnitude >= F(1e-5) && magnitude < F(1e15));
  std::array<char, 64> buffer{};
  auto [end, fault] = everyday
                          ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
                          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (fault != std::errc{}) throw std::logic_error("number text does not fit its buffer");
  std::string text(buffer.data(), end);
  // Marks whole numbers as fractions: "-0" becomes "-0.0", while "1e+20" already has its exponent
  // and stays.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

template <class F>
F fraction_from_text(std::string_view text, std::string_view type_name) {
  if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<F>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
  F value{};
  const char* end = text.data() + text.size();
  auto [stop, fault] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "1.5x" fails, as does a number outside the range of F.
  if (fault == std::errc{} && stop == end) return value;
  throw misfit("expected a number that fits a " + std::string(type_name) + ", got " + std::string(text));
}

}  // namespace

std::string number_text(float value) { return shortest_text(value); }
std::string number_text(double value) { return shortest_text(value); }

// Matches exact spelling, case included, just as the reading side does.
bool is_number_word(std::string_view text) { return text == "NaN" || text == "Infinity" || text == "-Infinity"; }

float float_from_text(std::string_view text) { return fraction_from_text<float>(text, "float"); }
double double_from_text(std::string_view text) { return fraction_from_text<double>(text, "double"); }

}  // namespace game::json
