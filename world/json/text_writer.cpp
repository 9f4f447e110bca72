#include "world/json/text_writer.hpp"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "world/json/number_text.hpp"

namespace game::json {
namespace {

constexpr char hex_digits[] = "0123456789abcdef";

void append_unicode_escape(std::string& out, std::uint32_t code) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex_digits[(code >> shift) & 0xF];
}

// Length of the UTF-8 sequence starting at `at` and its code point; throws on malformed bytes
// (stray continuation bytes, overlong forms, surrogates, values beyond U+10FFFF, cut sequences).
std::pair<std::size_t, std::uint32_t> decode_utf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t lowest = 0;
  if (lead < 0x80) return {1, lead};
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
    throw std::invalid_argument("text to write is not UTF-8: bad byte at " + std::to_string(at));
  }
  if (text.size() - at < length) throw std::invalid_argument("text to write is not UTF-8: cut sequence at end");
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      throw std::invalid_argument("text to write is not UTF-8: bad sequence at " + std::to_string(at));
    }
    code = (code << 6) | (next & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    throw std::invalid_argument("text to write is not UTF-8: bad code point at " + std::to_string(at));
  }
  return {length, code};
}

template <class Integer>
void append_integer(std::string& out, Integer value) {
  std::array<char, 24> buffer{};
  auto [end, fault] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (fault != std::errc{}) throw std::logic_error("integer text does not fit its buffer");
  out.append(buffer.data(), end);
}

}  // namespace

void text_writer::before_value() {
  if (needs_comma_) text_ += ',';
  needs_comma_ = true;
}

void text_writer::begin_object() {
  before_value();
  text_ += '{';
  needs_comma_ = false;
}

void text_writer::end_object() {
  text_ += '}';
  needs_comma_ = true;
}

void text_writer::begin_array() {
  before_value();
  text_ += '[';
  needs_comma_ = false;
}

void text_writer::end_array() {
  text_ += ']';
  needs_comma_ = true;
}

void text_writer::member(std::string_view name) {
  string(name);
  text_ += ':';
  needs_comma_ = false;
}

void text_writer::null_value() {
  before_value();
  text_ += "null";
}

void text_writer::boolean(bool value) {
  before_value();
  text_ += value ? "true" : "false";
}

void text_writer::integer(std::int64_t value) {
  before_value();
  append_integer(text_, value);
}

void text_writer::integer(std::uint64_t value) {
  before_value();
  append_integer(text_, value);
}

void text_writer::number(float value) { fraction(number_text(value)); }
void text_writer::number(double value) { fraction(number_text(value)); }

void text_writer::fraction(std::string text) {
  // JSON has no literal for not-a-number or the infinities; they travel as strings.
  if (is_number_word(text)) return string(text);
  before_value();
  text_ += text;
}

void text_writer::string(std::string_view text) {
  before_value();
  text_ += '"';
  for (std::size_t at = 0; at < text.size();) {
    const auto [length, code] = decode_utf8(text, at);
    switch (code) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\b': text_ += "\\b"; break;
      case '\f': text_ += "\\f"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      // The next line and the two separators end a line in JavaScript, so they are escaped too.
      case 0x85:
      case 0x2028:
      case 0x2029: append_unicode_escape(text_, code); break;
      default:
        if (code < 0x20) {
          append_unicode_escape(text_, code);
        } else {
          text_.append(text.substr(at, length));
        }
    }
    at += length;
  }
  text_ += '"';
}

std::string text_writer::take() {
  needs_comma_ = false;
  return std::exchange(text_, {});
}

}  // namespace game::json
