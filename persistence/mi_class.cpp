#include "persistence/mi_class.hpp"

#include <cstdint>
#include <span>
#include <vector>

#include "engine/utf8.hpp"
#include "persistence/base64.hpp"
#include "persistence/cipher_key.hpp"
#include "persistence/des_cbc.hpp"
#include "persistence/save_error.hpp"

namespace game {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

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
  // A wrong key can by chance leave valid padding; its noise is caught here instead of reaching
  // the JSON reader as text.
  if (engine::first_broken_utf8(text)) throw save_error("the save cipher does not decipher to UTF-8 text (another key?)");
  if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
  return text;
}

}  // namespace game
