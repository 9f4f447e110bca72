/*
 * Turns two text settings into the key and initialisation vector of the save cipher, one byte per
 * character, and refuses a value that would not fill a block exactly.
 */
#include "persistence/cipher_key.hpp"

#include <algorithm>
#include <string>

#include "engine/settings.hpp"
#include "persistence/save_error.hpp"

namespace game {
namespace {

des_cbc::block read_block_setting(const std::string& name) {
  auto value = engine::settings::get(name);
  if (!value) {
    throw save_error("the setting " + name + " is missing; saves cannot be enciphered without it");
  }
  // The cast matters where char is signed: a byte such as 0xE4 would be negative and pass the
  // comparison.
  bool all_ascii = std::all_of(value->begin(), value->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (value->size() != des_cbc::block_size || !all_ascii) {
    throw save_error("the setting " + name + " must be exactly 8 ASCII characters");
  }
  des_cbc::block bytes{};
  // The length check above keeps this copy inside the 8-byte block.
  std::transform(value->begin(), value->end(), bytes.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
  return bytes;
}

}  // namespace

cipher_key cipher_key::from_settings() {
  return cipher_key{read_block_setting("KEY_64"), read_block_setting("IV_64")};
}

}  // namespace game
