#include "persistence/base64.hpp"

#include <array>

namespace game::base64 {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int not_in_alphabet = -1;

// The 6-bit value of each character, not_in_alphabet for the rest (padding included).
constexpr std::array<int, 256> make_values() {
  std::array<int, 256> values{};
  values.fill(not_in_alphabet);
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    values.at(static_cast<unsigned char>(alphabet.at(i))) = static_cast<int>(i);
  }
  return values;
}

constexpr std::array<int, 256> values = make_values();

}  // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
  // Written in place into a text of its final length: four characters for every three bytes.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  std::size_t out = 0;
  auto put = [&](std::uint32_t group, int characters) {
    for (int shift = 18, written = 0; written < characters; shift -= 6, ++written) {
      text.at(out + static_cast<std::size_t>(written)) = alphabet.at((group >> shift) & 0x3F);
    }
    out += 4;
  };
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    put((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2], 4);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) put(std::uint32_t{bytes[i]} << 16, 2);
  if (rest == 2) put((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8), 3);
  return text;
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t start = 0; start < text.size(); start += 4) {
    bool last_group = start + 4 == text.size();
    std::size_t data_characters = last_group ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      int value = 0;
      if (j < data_characters) {
        value = values.at(static_cast<unsigned char>(text[start + j]));
        if (value == not_in_alphabet) return std::nullopt;
      }
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    // A padded group must not carry bits that no byte holds: such text was not written by encode.
    if (padding == 2 && last_group && (group & 0xFFFF) != 0) return std::nullopt;
    if (padding == 1 && last_group && (group & 0xFF) != 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (data_characters > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (data_characters > 3) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace game::base64
