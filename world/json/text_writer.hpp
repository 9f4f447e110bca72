#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::json {

// Builds compact JSON text token by token (no spaces, no line breaks). It places the commas
// itself; the record writer only says where objects, arrays, names and values go.
class text_writer {
public:
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  // The name of the next object member.
  void member(std::string_view name);

  void null_value();
  void boolean(bool value);
  void integer(std::int64_t value);
  void integer(std::uint64_t value);
  void number(float value);
  void number(double value);
  // UTF-8 text, kept as UTF-8; throws std::invalid_argument on bytes that are not UTF-8.
  void string(std::string_view text);

  // The text written so far; the writer is empty afterwards.
  std::string take();

private:
  void before_value();
  void fraction(std::string text);

  std::string text_;
  bool needs_comma_ = false;
};

}  // namespace game::json
