/*
 * Fills numbered holes in patterns, writes floats as text, replaces and joins strings, and cuts
 * UTF-8 into characters. The functions share no state and return new strings or lists. Strings are
 * handled as bytes; only code_points looks at UTF-8 sequences.
 */
#include "world/text_format.hpp"

#include <cmath>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>

namespace game {

std::string compose(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  const std::span<const std::string_view> values(arguments.begin(), arguments.size());
  std::size_t length = pattern.size();
  for (const std::string_view value : values) length += value.size();
  std::string out;
  out.reserve(length);
  // The text between two holes goes out a stretch at a time.
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) break;
    const std::string_view digits = pattern.substr(open + 1, close - open - 1);
    // A hole is one to three digits between braces. The limit keeps index small, and an index
    // computed from other characters is not used.
    bool all_digits = !digits.empty() && digits.size() <= 3;
    std::size_t index = 0;
    for (char d : digits) {
      all_digits = all_digits && d >= '0' && d <= '9';
      index = index * 10 + static_cast<std::size_t>(d - '0');
    }
    if (!all_digits) {
      // Not a hole: the brace is text, and the search goes on behind it.
      out.append(pattern.substr(at, open + 1 - at));
      // In "{a{0}" only the first brace is passed over, so the hole behind it is still found.
      at = open + 1;
      continue;
    }
    out.append(pattern.substr(at, open - at));
    if (index >= values.size()) {
      throw std::out_of_range("compose: argument " + std::to_string(index) + " of " + std::to_string(values.size()));
    }
    // Appended without being scanned, so braces inside an argument stay text.
    out.append(values[index]);
    at = close + 1;
  }
  out.append(pattern.substr(at));
  return out;
}

std::string general_float_text(float value) {
  char buffer[32];
  // Seven significant digits without trailing zeros: 0.5 stays 0.5, and 1234567.75 becomes
  // 1234568.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

std::string f0_text(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  char buffer[64];
  // std::round takes halves away from zero, so 2.5 gives 3, where %.0f alone would commonly give
  // the even 2.
  std::snprintf(buffer, sizeof buffer, "%.0f", std::round(static_cast<double>(value)));
  return buffer;
}

std::string fixed_text(float value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  const double scale = std::pow(10.0, decimals);
  char buffer[64];
  // Rounded on the scaled value: 1.25 with 1 decimal becomes 12.5, then 13, and prints as 1.3.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::round(static_cast<double>(value) * scale) / scale);
  return buffer;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // An empty from would match at the same place again and again, and the loop would not end.
  if (from.empty()) return text;
  std::string out;
  std::size_t at = 0;
  while (true) {
    const std::size_t found = text.find(from, at);
    if (found == std::string::npos) break;
    // The search goes on in text, not in out, so a replacement that contains from is not replaced
    // again.
    out.append(text, at, found - at);
    out += to;
    at = found + from.size();
  }
  out.append(text, at, std::string::npos);
  return out;
}

std::string or_empty(const std::optional<std::string>& text) { return text.value_or(std::string()); }

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts.at(i);
  }
  return out;
}

std::vector<std::string> code_points(std::string_view text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text.at(at));
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // A sequence cut off by the end of the text, or broken by a byte that is no continuation, goes
    // out one byte at a time; the pieces joined still give the whole text.
    if (at + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text.at(at + k)) & 0xC0) != 0x80) {
        length = 1;
        break;
      }
    }
    out.emplace_back(text.substr(at, length));
    at += length;
  }
  return out;
}

}  // namespace game
