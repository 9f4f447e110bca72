#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::base64 {

// The standard alphabet with "=" padding and no line breaks: how cipher bytes become the text
// that a save file stores.
std::string encode(std::span<const std::uint8_t> bytes);
// Appends the encoding of the bytes to `text`. Bytes given in pieces, each but the last a multiple
// of 3 long, append the encoding of their whole.
void append_encoded(std::span<const std::uint8_t> bytes, std::string& text);

// The bytes of a text written the way encode writes it; nothing for any other text (a length that
// is not a multiple of 4, a character outside the alphabet, misplaced "=", stray bits after the
// last byte), so a damaged file is caught here rather than deciphered into noise.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace game::base64
