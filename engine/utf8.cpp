/*
 * Decodes a single UTF-8 sequence by checking its bytes, and finds the first broken one by letting
 * simdjson judge the whole text, then stepping through decode_utf8 only if that fails.
 */
#include "engine/utf8.hpp"

#include <simdjson.h>

namespace engine {

std::optional<utf8_sequence> decode_utf8(std::string_view text, std::size_t at) {
  if (at >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return utf8_sequence{1, lead};
  // The sequence length, the lead's own bits and the smallest code point that needs that length.
  std::size_t length = 0;
  char32_t code = 0;
  char32_t lowest = 0;
  // 0xC0 and 0xC1 could only start overlong two-byte forms, so they fall through to the rejection.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    lowest = 0x10000;
  } else {
    return std::nullopt;
  }
  // The subtraction cannot wrap, because at is already known to be below the size.
  if (text.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (next & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return utf8_sequence{length, code};
}

std::optional<std::size_t> first_broken_utf8(std::string_view text) {
  if (simdjson::validate_utf8(text.data(), text.size())) return std::nullopt;
  for (std::size_t at = 0; at < text.size();) {
    const auto sequence = decode_utf8(text, at);
    if (!sequence) return at;
    at += sequence->length;
  }
  return std::nullopt;
}

}  // namespace engine
