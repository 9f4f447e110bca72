#include "persistence/mi_class.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "persistence/base64.hpp"
#include "persistence/cipher_key.hpp"
#include "persistence/des_cbc.hpp"
#include "persistence/save_error.hpp"

namespace game {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF). A wrong key can by chance leave valid padding; its noise is caught here instead of
// reaching the JSON reader as text.
bool is_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The sequence length, the smallest code point it may carry and the lead's own bits.
    std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || text.size() - i < length) return false;
    constexpr std::array<std::uint32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    std::uint32_t code = lead & (0x7Fu >> length);
    for (std::size_t j = 1; j < length; ++j) {
      auto next = static_cast<unsigned char>(text[i + j]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < smallest.at(length) || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string mi_class::Encode(std::string_view data) {
  cipher_key key = cipher_key::from_settings();
  std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  return base64::encode(des_cbc::encrypt(key.key, key.iv, plain));
}

std::optional<std::string> mi_class::Decode(std::string_view data) {
  auto cipher = base64::decode(data);
  if (!cipher) return std::nullopt;
  cipher_key key = cipher_key::from_settings();
  std::vector<std::uint8_t> plain = des_cbc::decrypt(key.key, key.iv, *cipher);
  std::string text(plain.begin(), plain.end());
  if (!is_utf8(text)) throw save_error("the save cipher does not decipher to UTF-8 text (another key?)");
  if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
  return text;
}

}  // namespace game
