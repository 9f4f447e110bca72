#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace front {

// Writes JSON text straight into a string, for the snapshot that is made after every frame: a
// tree of JSON values would cost several times the text itself. Strings come out valid whatever
// they hold: a broken UTF-8 sequence becomes U+FFFD, control characters are escaped.
class json_writer {
public:
  json_writer& begin_object();
  json_writer& end_object();
  json_writer& begin_array();
  json_writer& end_array();
  // The name of the next member of the object being written: one of the writer's own plain ASCII
  // names, never game text, so it goes out without escaping.
  json_writer& key(std::string_view name);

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
  void before_value();

  std::string out_;
  bool needs_comma_ = false;
};

}  // namespace front
