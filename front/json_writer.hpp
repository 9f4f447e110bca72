#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace front {

// Writes JSON text straight into a string, for the snapshot that is made after every frame: a
// tree of JSON values would cost several times the text itself. Strings come out valid whatever
// they hold: a broken UTF-8 sequence becomes U+FFFD, control characters are escaped.
class json_writer {
public:
  // These and key() are written in place here: a snapshot calls them for every object it shows.
  json_writer& begin_object() { return open('{'); }
  json_writer& end_object() { return close('}'); }
  json_writer& begin_array() { return open('['); }
  json_writer& end_array() { return close(']'); }
  // The name of the next member of the object being written: one of the writer's own plain ASCII
  // names, never game text, so it goes out without escaping.
  json_writer& key(std::string_view name) {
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

  json_writer& string(std::string_view value);
  // The shortest decimal that reads back as the same float (0.3f is 0.3); 0 for NaN and infinities.
  json_writer& number(float value);
  json_writer& number(std::int64_t value);
  json_writer& number(std::uint64_t value);
  json_writer& number(int value) { return number(static_cast<std::int64_t>(value)); }
  json_writer& boolean(bool value);
  json_writer& null();

  // Room for this many bytes of text, so a text of about the size expected is not copied as it grows.
  void reserve(std::size_t bytes) { out_.reserve(bytes); }

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

private:
  void before_value() {
    if (needs_comma_) out_ += ',';
    needs_comma_ = true;
  }
  json_writer& open(char bracket) {
    before_value();
    out_ += bracket;
    needs_comma_ = false;
    return *this;
  }
  json_writer& close(char bracket) {
    out_ += bracket;
    needs_comma_ = true;
    return *this;
  }

  std::string out_;
  bool needs_comma_ = false;
};

}  // namespace front
