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

void append_encoded(std::span<const std::uint8_t> bytes, std::string& text) {
  // Written in place into the text grown to its final length: four characters for every three bytes.
  const std::size_t start = text.size();
  text.resize(start + (bytes.size() + 2) / 3 * 4, '=');
  const std::size_t whole = bytes.size() / 3 * 3;
  // Whole groups go four characters at a time; `out` stays below the text's length because the
  // text holds four characters for every group and a last one for the rest.
  char* out = text.data() + start;
  const std::uint8_t* in = bytes.data();
  for (std::size_t i = 0; i < whole; i += 3, out += 4) {
    const std::uint32_t group = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    out[0] = alphabet[(group >> 18) & 0x3F];
    out[1] = alphabet[(group >> 12) & 0x3F];
    out[2] = alphabet[(group >> 6) & 0x3F];
    out[3] = alphabet[group & 0x3F];
  }
  const std::size_t rest = bytes.size() - whole;
  if (rest > 0) {
    std::uint32_t group = std::uint32_t{in[whole]} << 16;
    if (rest == 2) group |= std::uint32_t{in[whole + 1]} << 8;
    out[0] = alphabet[(group >> 18) & 0x3F];
    out[1] = alphabet[(group >> 12) & 0x3F];
    if (rest == 2) out[2] = alphabet[(group >> 6) & 0x3F];
  }
}

std::string encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  append_encoded(bytes, text);
  return text;
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 - padding);
  const auto value_of = [](char c) { return values[static_cast<unsigned char>(c)]; };
  // Every group but the last is four characters of the alphabet and three bytes; `in` and `out`
  // stay inside the text and the bytes because each full group holds exactly that.
  const std::size_t full_groups = text.empty() ? 0 : text.size() / 4 - 1;
  const char* in = text.data();
  std::uint8_t* out = bytes.data();
  for (std::size_t group_at = 0; group_at < full_groups; ++group_at, in += 4, out += 3) {
    const int a = value_of(in[0]);
    const int b = value_of(in[1]);
    const int c = value_of(in[2]);
    const int d = value_of(in[3]);
    if ((a | b | c | d) < 0) return std::nullopt;
    const auto group = static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6) | d);
    out[0] = static_cast<std::uint8_t>(group >> 16);
    out[1] = static_cast<std::uint8_t>(group >> 8);
    out[2] = static_cast<std::uint8_t>(group);
  }
  if (text.empty()) return bytes;
  // The last group, with its padding.
  const std::size_t data_characters = 4 - padding;
  std::uint32_t group = 0;
  for (std::size_t j = 0; j < 4; ++j) {
    int value = 0;
    if (j < data_characters) {
      value = value_of(in[j]);
      if (value == not_in_alphabet) return std::nullopt;
    }
    group = (group << 6) | static_cast<std::uint32_t>(value);
  }
  // A padded group must not carry bits that no byte holds: such text was not written by encode.
  if (padding == 2 && (group & 0xFFFF) != 0) return std::nullopt;
  if (padding == 1 && (group & 0xFF) != 0) return std::nullopt;
  out[0] = static_cast<std::uint8_t>(group >> 16);
  if (data_characters > 2) out[1] = static_cast<std::uint8_t>(group >> 8);
  if (data_characters > 3) out[2] = static_cast<std::uint8_t>(group);
  return bytes;
}

}  // namespace game::base64
