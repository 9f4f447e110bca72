#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace game::des_cbc {

// DES works on 8-byte blocks with an 8-byte key; CBC needs an 8-byte initialisation vector.
constexpr std::size_t block_size = 8;
using block = std::array<std::uint8_t, block_size>;

// The plain bytes followed by PKCS#7 padding, enciphered with DES in CBC mode. The padding always
// adds 1 to 8 bytes, so a text whose length is a multiple of 8 gets a whole block of it.
// Throws save_error for a key that DES knows to be weak.
std::vector<std::uint8_t> encrypt(const block& key, const block& iv, std::span<const std::uint8_t> plain);

// The inverse of encrypt. Throws save_error when the cipher is not a whole, non-empty number of
// blocks or the padding is not PKCS#7 (another key or a damaged file).
std::vector<std::uint8_t> decrypt(const block& key, const block& iv, std::span<const std::uint8_t> cipher);

}  // namespace game::des_cbc
