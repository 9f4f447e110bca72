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

struct utf8_line_end {
  std::size_t length;
  std::uint32_t code;
};

void append_unicode_escape(std::string& out, std::uint32_t code) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex_digits[(code >> shift) & 0xF];
}

// What a byte of a string becomes in JSON: itself, a short escape, a \u escape, or the lead of a
// sequence that may be one of the line ends that JavaScript knows (U+0085, U+2028, U+2029).
enum class byte_role : unsigned char { plain, short_escape, unicode_escape, maybe_line_end };

constexpr std::array<byte_role, 256> make_roles() {
  std::array<byte_role, 256> roles{};
  for (std::size_t c = 0; c < 0x20; ++c) roles.at(c) = byte_role::unicode_escape;
  for (unsigned char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) roles.at(c) = byte_role::short_escape;
  roles.at(0xC2) = byte_role::maybe_line_end;
  roles.at(0xE2) = byte_role::maybe_line_end;
  return roles;
}

constexpr std::array<byte_role, 256> roles = make_roles();

char short_escape(char c) {
  switch (c) {
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    default: return c;
  }
}

// The line end that starts at `at` (the text is known to be UTF-8), as its length and code
// point, or a length of 0 when the sequence there is an ordinary character.
utf8_line_end line_end_at(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  if (byte(at) == 0xC2 && byte(at + 1) == 0x85) return {2, 0x85};
  if (byte(at) == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9)) {
    return {3, byte(at + 2) == 0xA8 ? 0x2028u : 0x2029u};
  }
  return {0, 0};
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
  if (sink_ && text_.size() >= piece_bytes_) {
    check_utf8(text_, handed_);
    handed_ += text_.size();
    sink_(std::exchange(text_, {}));
    text_.reserve(piece_bytes_ + piece_bytes_ / 4);
  }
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
  // Runs of bytes that need no escape are copied whole.
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const byte_role role = roles.at(static_cast<unsigned char>(c));
    std::size_t length = 1;
    if (role == byte_role::plain) {
      ++at;
      continue;
    }
    if (role == byte_role::maybe_line_end) {
      const utf8_line_end end = line_end_at(text, at);
      if (end.length == 0) {
        ++at;
        continue;
      }
      text_.append(text.substr(run, at - run));
      append_unicode_escape(text_, end.code);
      length = end.length;
    } else {
      text_.append(text.substr(run, at - run));
      if (role == byte_role::short_escape) {
        text_ += '\\';
        text_ += short_escape(c);
      } else {
        append_unicode_escape(text_, static_cast<unsigned char>(c));
      }
    }
    at += length;
    run = at;
  }
  text_.append(text.substr(run));
  text_ += '"';
}

void text_writer::hand_pieces_to(std::function<void(std::string&&)> sink, std::size_t piece_bytes) {
  sink_ = std::move(sink);
  piece_bytes_ = piece_bytes;
}

void text_writer::check_utf8(std::string_view text, std::size_t offset) {
  // The text around the strings is ASCII and ends every string with a quote, so a broken
  // sequence in a string is a broken sequence of the text, and a whole text is whole strings.
  if (const auto broken = engine::first_broken_utf8(text)) {
    throw std::invalid_argument("text to write is not UTF-8: bad sequence at byte " + std::to_string(offset + *broken));
  }
}

std::string text_writer::take() {
  needs_comma_ = false;
  std::string text = std::exchange(text_, {});
  check_utf8(text, std::exchange(handed_, 0));
  return text;
}

}  // namespace game::json
