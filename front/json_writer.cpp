#include "front/json_writer.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/utf8.hpp"

namespace front {
namespace {

// A number's shortest text; to_chars cannot run out of room in these buffers, but JSON must get a
// number whatever happens.
template <class Number>
void append_number(std::string& out, Number value) {
  std::array<char, 32> digits{};
  auto [end, failure] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  if (failure == std::errc()) {
    out.append(digits.data(), end);
  } else {
    out += '0';
  }
}

bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// The place of the first byte from `from` on that JSON must escape (a control character, '"' or
// '\\'), or the text's size; `ascii` turns false if a byte on the way is above 0x7F. Judged eight
// bytes at a time: a label's text is mostly CJK, three bytes a character.
std::size_t next_escape(std::string_view text, std::size_t from, bool& ascii) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  const auto has_zero_byte = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
  std::size_t at = from;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & highs) != 0) ascii = false;
    // A byte below 0x20 (its high bit clear), a '"', a '\\': only then is the word looked at closely.
    const bool below_space = ((word - ones * 0x20) & ~word & highs) != 0;
    if (below_space || has_zero_byte(word ^ (ones * '"')) || has_zero_byte(word ^ (ones * '\\'))) break;
  }
  for (; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) ascii = false;
    if (needs_escape(c)) return at;
  }
  return text.size();
}

}  // namespace

json_writer& json_writer::string(std::string_view value) {
  before_value();
  out_ += '"';
  static constexpr char hex[] = "0123456789abcdef";
  // Text between two bytes that need escaping goes out whole when it is well-formed UTF-8, judged
  // many bytes at a time (at once for a stretch of ASCII alone, as most names are); only a broken
  // stretch is walked, a sequence at a time.
  const auto append_text = [this](std::string_view stretch, bool ascii) {
    if (ascii || !engine::first_broken_utf8(stretch)) {
      out_.append(stretch);
      return;
    }
    std::size_t plain_from = 0;
    std::size_t i = 0;
    while (i < stretch.size()) {
      if (auto sequence = engine::decode_utf8(stretch, i)) {
        i += sequence->length;
        continue;
      }
      out_.append(stretch.substr(plain_from, i - plain_from));
      out_ += "\xEF\xBF\xBD";
      ++i;
      plain_from = i;
    }
    out_.append(stretch.substr(plain_from));
  };
  std::size_t from = 0;
  while (true) {
    bool ascii = true;
    const std::size_t i = next_escape(value, from, ascii);
    append_text(value.substr(from, i - from), ascii);
    if (i == value.size()) break;
    const auto c = static_cast<unsigned char>(value[i]);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        out_ += "\\u00";
        out_ += hex[c >> 4];
        out_ += hex[c & 0x0F];
    }
    from = i + 1;
  }
  out_ += '"';
  return *this;
}

json_writer& json_writer::number(float value) {
  before_value();
  if (!std::isfinite(value)) {
    out_ += '0';
    return *this;
  }
  append_number(out_, value);
  return *this;
}

json_writer& json_writer::number(std::int64_t value) {
  before_value();
  append_number(out_, value);
  return *this;
}

json_writer& json_writer::number(std::uint64_t value) {
  before_value();
  append_number(out_, value);
  return *this;
}

json_writer& json_writer::boolean(bool value) {
  before_value();
  out_ += value ? "true" : "false";
  return *this;
}

json_writer& json_writer::null() {
  before_value();
  out_ += "null";
  return *this;
}

}  // namespace front
