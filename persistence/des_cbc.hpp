#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace game::des_cbc {

// DES works on 8-byte blocks with an 8-byte key; CBC needs an 8-byte initialisation vector.
constexpr std::size_t block_size = 8;
using block = std::array<std::uint8_t, block_size>;

// DES-CBC over a text that comes in pieces: the cipher of the pieces one after another is the
// cipher of their whole. Throws save_error for a key that DES knows to be weak.
class encryptor {
public:
  encryptor(const block& key, const block& iv);
  ~encryptor();
  encryptor(encryptor&&) noexcept;
  encryptor& operator=(encryptor&&) noexcept;

  // Enciphers whole blocks (plain.size() a multiple of block_size, else std::invalid_argument)
  // behind the blocks before them, appending the cipher to `cipher`.
  void add_blocks(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& cipher);
  // Enciphers the last bytes, any number of them, with the padding, appending to `cipher`. The
  // encryptor is spent afterwards.
  void finish(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& cipher);

private:
  struct keyed;
  std::unique_ptr<keyed> keyed_;
};

// The plain bytes followed by PKCS#7 padding, enciphered with DES in CBC mode. The padding always
// adds 1 to 8 bytes, so a text whose length is a multiple of 8 gets a whole block of it.
// Throws save_error for a key that DES knows to be weak.
std::vector<std::uint8_t> encrypt(const block& key, const block& iv, std::span<const std::uint8_t> plain);

// The least cipher a thread of decrypt takes on: below it, starting the thread costs more than the
// share of the work it takes.
constexpr std::size_t least_bytes_a_thread = 64 * 1024;

// The inverse of encrypt. Throws save_error when the cipher is not a whole, non-empty number of
// blocks or the padding is not PKCS#7 (another key or a damaged file). CBC deciphers each block
// from itself and the cipher block before it, so a long cipher is deciphered in pieces at once,
// on up to `threads` threads (the calling one among them, each taking at least
// least_bytes_a_thread); the plain bytes are the same whatever the number.
std::vector<std::uint8_t> decrypt(const block& key, const block& iv, std::span<const std::uint8_t> cipher,
                                  unsigned threads = 1);

}  // namespace game::des_cbc
