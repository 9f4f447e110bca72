#include "front/json_writer.hpp"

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
  before_value();
  out_ += '"';
  out_ += name;
  out_ += "\":";
  needs_comma_ = false;
  return *this;
}

json_writer& json_writer::string(std::string_view value) {
  before_value();
  out_ += '"';
  static constexpr char hex[] = "0123456789abcdef";
  // Bytes that go out as they are, appended a stretch at a time: most game text is all of them.
  std::size_t plain_from = 0;
  auto flush = [&](std::size_t upto) { out_.append(value.substr(plain_from, upto - plain_from)); };
  std::size_t i = 0;
  while (i < value.size()) {
    auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      if (auto sequence = engine::decode_utf8(value, i)) {
        i += sequence->length;
        continue;
      }
      flush(i);
      out_ += "\xEF\xBF\xBD";
    } else if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    } else {
      flush(i);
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
    }
    ++i;
    plain_from = i;
  }
  flush(value.size());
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
