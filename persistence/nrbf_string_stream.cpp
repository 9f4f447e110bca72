/*
 * Wraps one string in a fixed binary frame and unwraps it again. write lays down a header, a
 * string record with its length prefix and bytes, and an end byte. read walks the same sequence
 * through a stream_reader whose position moves on with every read, so its checks must run in the
 * order in which write emits the fields. Both directions share the record types and ids below, so
 * changing one of them also makes read reject the files written before.
 */
#include "persistence/nrbf_string_stream.hpp"

#include <array>
#include <cstdint>
#include <limits>

#include "persistence/save_error.hpp"

namespace game::nrbf_string_stream {
namespace {

constexpr std::uint8_t serialization_header = 0x00;
constexpr std::uint8_t binary_object_string = 0x06;
constexpr std::uint8_t message_end = 0x0B;

constexpr std::int32_t root_id = 1;
constexpr std::int32_t header_id = -1;
constexpr std::int32_t major_version = 1;
constexpr std::int32_t minor_version = 0;
constexpr std::int32_t string_object_id = root_id;

// The format stores lengths as a non-negative 32-bit integer in at most 5 groups of 7 bits.
constexpr std::size_t longest_length_prefix = 5;
constexpr std::uint64_t largest_length = std::numeric_limits<std::int32_t>::max();

// Lowest byte first, whatever the machine's own order: 1 becomes 01 00 00 00 and -1 becomes FF FF
// FF FF.
void write_int32(std::vector<std::uint8_t>& out, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Reads the stream front to back; every read checks that the bytes are there.
class stream_reader {
public:
  explicit stream_reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  // Cannot wrap below zero, since position_ moves on only after a check that enough bytes are
  // left.
  std::size_t remaining() const { return bytes_.size() - position_; }

  std::uint8_t byte(const char* what) {
    if (remaining() < 1) throw cut_off(what);
    return bytes_[position_++];
  }

  std::int32_t int32(const char* what) {
    if (remaining() < 4) throw cut_off(what);
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{bytes_[position_++]} << shift;
    return static_cast<std::int32_t>(bits);
  }

  std::string text(std::size_t length) {
    if (remaining() < length) throw cut_off("the string");
    std::string out(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                    bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    return out;
  }

  // Names the position after the last read: a wrong root object id fills bytes 1 to 4 and is
  // reported at byte 5.
  save_error error(const std::string& what) const {
    return save_error("the save file is not a stream of this game: " + what + " at byte " + std::to_string(position_));
  }

private:
  save_error cut_off(const char* what) const {
    return save_error("the save file is cut off: " + std::string(what) + " is missing at byte " +
                      std::to_string(position_) + " of " + std::to_string(bytes_.size()));
  }

  // A view, not a copy: the caller's bytes must outlive the reader.
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

std::string hex(std::uint8_t value) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  return std::string("0x") + digits.at(value >> 4) + digits.at(value & 0x0F);
}

void expect_record(stream_reader& in, std::uint8_t expected, const char* what) {
  // Taken before the read moves on, so the message points at the wrong byte itself.
  std::size_t at = in.position();
  std::uint8_t found = in.byte(what);
  if (found != expected) {
    throw save_error("the save file is not a stream of this game: record type " + hex(found) +
                     " at byte " + std::to_string(at) + " where " + what + " (" + hex(expected) + ") belongs");
  }
}

void expect_int32(stream_reader& in, std::int32_t expected, const char* what) {
  if (in.int32(what) != expected) throw in.error(std::string("unexpected ") + what);
}

// Each byte carries 7 bits, lowest group first, and a set top bit says that another follows: AC 02
// gives 0x2C + (2 << 7) = 44 + 256 = 300.
std::size_t read_length_prefix(stream_reader& in) {
  // 64 bits hold all five groups (35 bits), so a length over the limit is seen as such instead of
  // being cut to a smaller one.
  std::uint64_t length = 0;
  for (std::size_t group = 0; group < longest_length_prefix; ++group) {
    std::uint8_t part = in.byte("the string length");
    length |= std::uint64_t{part & 0x7Fu} << (7 * group);
    if ((part & 0x80) == 0) {
      if (length > largest_length) throw in.error("a string length beyond 2^31 - 1");
      return static_cast<std::size_t>(length);
    }
  }
  throw in.error("a string length prefix longer than 5 bytes");
}

}  // namespace

std::vector<std::uint8_t> write(std::string_view text) {
  if (text.size() > largest_length) throw save_error("a save text of 2^31 bytes or more does not fit a save file");
  std::vector<std::uint8_t> out;
  // 28 is the most the frame adds: 17 bytes of header, 5 before the length, up to 5 of length and
  // 1 at the end.
  out.reserve(text.size() + 28);
  out.push_back(serialization_header);
  write_int32(out, root_id);
  write_int32(out, header_id);
  write_int32(out, major_version);
  write_int32(out, minor_version);
  out.push_back(binary_object_string);
  write_int32(out, string_object_id);
  std::size_t length = text.size();
  // 300 goes out as AC 02: its low 7 bits (0x2C) with the top bit set, then 300 >> 7 = 2. An empty
  // text skips the loop and gets the single byte 00.
  while (length >= 0x80) {
    out.push_back(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(length));
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(message_end);
  return out;
}

std::string read(std::span<const std::uint8_t> bytes) {
  stream_reader in(bytes);
  expect_record(in, serialization_header, "the serialization header");
  expect_int32(in, root_id, "root object id");
  expect_int32(in, header_id, "header id");
  expect_int32(in, major_version, "major version");
  expect_int32(in, minor_version, "minor version");
  expect_record(in, binary_object_string, "the root string");
  expect_int32(in, string_object_id, "string object id");
  std::size_t length = read_length_prefix(in);
  // The string and the end record must both fit what is left of the file.
  if (in.remaining() < 1 || length > in.remaining() - 1) {
    throw save_error("the save file is cut off: a string of " + std::to_string(length) + " bytes with only " +
                     std::to_string(in.remaining()) + " bytes left");
  }
  std::string text = in.text(length);
  expect_record(in, message_end, "the message end");
  if (in.remaining() != 0) throw in.error(std::to_string(in.remaining()) + " bytes after the message end");
  return text;
}

}  // namespace game::nrbf_string_stream
