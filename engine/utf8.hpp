#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// One well-formed UTF-8 sequence: how many bytes it takes and the code point it carries.
struct utf8_sequence {
  std::size_t length;
  char32_t code;
};

// The well-formed UTF-8 sequence that starts at byte `at` of the text, or nothing when the bytes
// there are broken: a stray continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF, or a sequence cut off by the end of the text. Savers, the JSON writer and the page's
// snapshot all judge text by this one rule.
std::optional<utf8_sequence> decode_utf8(std::string_view text, std::size_t at);

// Where the text first breaks that rule, or nothing when all of it is well-formed UTF-8. A whole
// text is judged at once, many bytes at a time; only a broken one is walked to find the place.
std::optional<std::size_t> first_broken_utf8(std::string_view text);

}  // namespace engine
