#include "world/json/text_writer.hpp"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/utf8.hpp"
#include "world/json/number_text.hpp"

namespace game::json {
namespace {

constexpr char hex_digits[] = "0123456789abcdef";

void append_unicode_escape(std::string& out, std::uint32_t code) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex_digits[(code >> shift) & 0xF];
}

// The UTF-8 sequence at `at`; text that is not UTF-8 has no JSON form here.
engine::utf8_sequence sequence_at(std::string_view text, std::size_t at) {
  const auto sequence = engine::decode_utf8(text, at);
  if (!sequence) throw std::invalid_argument("text to write is not UTF-8: bad sequence at byte " + std::to_string(at));
  return *sequence;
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
    const auto [length, code] = sequence_at(text, at);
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
