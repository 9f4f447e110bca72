#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::nrbf_string_stream {

// A save file's bytes: an MS-NRBF binary serialization stream whose root object is the one string
// given (serialization header with root id 1, header id -1, version 1.0; a string record with
// object id 1 and the 7-bit length prefix; the UTF-8 bytes; the message end). Throws save_error
// for a string the format cannot hold (2^31 bytes or more).
std::vector<std::uint8_t> write(std::string_view text);

// The string of a stream of exactly the shape that write produces; every other content throws
// save_error saying what is wrong and where: a cut-off or empty file, a root object that is not a
// string, a length prefix longer than 5 bytes or longer than the file, bytes after the end record.
std::string read(std::span<const std::uint8_t> bytes);

}  // namespace game::nrbf_string_stream
