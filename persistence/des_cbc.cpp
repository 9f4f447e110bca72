#include "persistence/des_cbc.hpp"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <string>

#include "persistence/save_error.hpp"

namespace game::des_cbc {
namespace {

static_assert(block_size == DES_BLOCK_SIZE && block_size == DES_KEY_SIZE);

// nettle's CBC takes a generic block function; these adapt DES to its exact signature.
void encrypt_blocks(const void* context, std::size_t length, std::uint8_t* destination, const std::uint8_t* source) {
  des_encrypt(static_cast<const des_ctx*>(context), length, destination, source);
}

void decrypt_blocks(const void* context, std::size_t length, std::uint8_t* destination, const std::uint8_t* source) {
  des_decrypt(static_cast<const des_ctx*>(context), length, destination, source);
}

des_ctx keyed_context(const block& key) {
  des_ctx context{};
  if (des_set_key(&context, key.data()) == 0) {
    throw save_error("the save cipher key is a weak DES key; choose another KEY_64 setting");
  }
  return context;
}

}  // namespace

std::vector<std::uint8_t> encrypt(const block& key, const block& iv, std::span<const std::uint8_t> plain) {
  des_ctx context = keyed_context(key);
  std::size_t padding = block_size - plain.size() % block_size;
  std::vector<std::uint8_t> padded(plain.begin(), plain.end());
  padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));

  std::vector<std::uint8_t> cipher(padded.size());
  block chain = iv;
  cbc_encrypt(&context, &encrypt_blocks, block_size, chain.data(), padded.size(), cipher.data(), padded.data());
  return cipher;
}

std::vector<std::uint8_t> decrypt(const block& key, const block& iv, std::span<const std::uint8_t> cipher) {
  if (cipher.empty() || cipher.size() % block_size != 0) {
    throw save_error("the save cipher is " + std::to_string(cipher.size()) +
                     " bytes long, not a whole number of 8-byte blocks");
  }
  des_ctx context = keyed_context(key);
  std::vector<std::uint8_t> plain(cipher.size());
  block chain = iv;
  cbc_decrypt(&context, &decrypt_blocks, block_size, chain.data(), cipher.size(), plain.data(), cipher.data());

  std::size_t padding = plain.back();
  bool padding_is_valid = padding >= 1 && padding <= block_size;
  for (std::size_t i = 0; padding_is_valid && i < padding; ++i) {
    padding_is_valid = plain.at(plain.size() - 1 - i) == padding;
  }
  if (!padding_is_valid) {
    throw save_error("the save cipher does not decipher to valid padding (another key, or a damaged file)");
  }
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace game::des_cbc
