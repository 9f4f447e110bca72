#include "front/json_writer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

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

}  // namespace

void json_writer::before_value() {
  if (needs_comma_) out_ += ',';
  needs_comma_ = true;
}

json_writer& json_writer::begin_object() {
  before_value();
  out_ += '{';
  needs_comma_ = false;
  return *this;
}

json_writer& json_writer::end_object() {
  out_ += '}';
  needs_comma_ = true;
  return *this;
}

json_writer& json_writer::begin_array() {
  before_value();
  out_ += '[';
  needs_comma_ = false;
  return *this;
}

json_writer& json_writer::end_array() {
  out_ += ']';
  needs_comma_ = true;
  return *this;
}

json_writer& json_writer::key(std::string_view name) {
  // Written at once: a snapshot has several keys for every object it shows.
  const std::size_t at = out_.size();
  const std::size_t comma = needs_comma_ ? 1 : 0;
  out_.resize(at + comma + name.size() + 3);
  char* next = out_.data() + at;
  if (comma != 0) *next++ = ',';
  *next++ = '"';
  next = std::copy(name.begin(), name.end(), next);
  *next++ = '"';
  *next = ':';
  needs_comma_ = false;
  return *this;
}

json_writer& json_writer::string(std::string_view value) {
  before_value();
  out_ += '"';
  static constexpr char hex[] = "0123456789abcdef";
  // Text between two bytes that need escaping goes out whole when it is well-formed UTF-8, judged
  // many bytes at a time (at once for a value of ASCII alone, as most names are); only a broken
  // stretch is walked, a sequence at a time.
  const bool ascii = std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const auto append_text = [this, ascii](std::string_view stretch) {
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
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    append_text(value.substr(from, i - from));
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
  append_text(value.substr(from));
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
