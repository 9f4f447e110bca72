#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
  // UTF-8 text, kept as UTF-8. Bytes that are not UTF-8 make the text fail as a whole (see take).
  void string(std::string_view text);

  // From now on, whenever the text has grown to `piece_bytes` it is handed to `sink` between two
  // members, so a long text can be used while the rest is still written; take() then gives what
  // is left after the last piece. Each piece is checked as take() checks the text.
  void hand_pieces_to(std::function<void(std::string&&)> sink, std::size_t piece_bytes);

  // The text written so far; the writer is empty afterwards. Throws std::invalid_argument when a
  // string written into it was not UTF-8, naming the first bad byte's place in the whole text.
  std::string take();

private:
  void before_value();
  void fraction(std::string text);
  // Throws when the text, which starts `offset` bytes into the whole, holds bytes that are not
  // UTF-8 (the strings are checked here, a piece at a time, rather than one by one).
  static void check_utf8(std::string_view text, std::size_t offset);

  std::string text_;
  bool needs_comma_ = false;
  std::function<void(std::string&&)> sink_;
  std::size_t piece_bytes_ = 0;
  // The bytes handed to the sink before text_.
  std::size_t handed_ = 0;
};

}  // namespace game::json
