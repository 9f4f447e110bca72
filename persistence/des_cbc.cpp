/*
 * Enciphers and deciphers save bytes with nettle's DES in CBC mode. Encryption is sequential: the
 * encryptor keeps the last cipher block as its chain between calls, and finish pads the end and
 * spends it. The one-shot encrypt is a single finish on a new encryptor. Decryption can split the
 * cipher among threads, because each block needs only the cipher block before it, and checks the
 * padding once all pieces are joined.
 */
#include "persistence/des_cbc.hpp"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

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
  // des_set_key returns 0 for a weak key, which is refused before any data is processed.
  if (des_set_key(&context, key.data()) == 0) {
    throw save_error("the save cipher key is a weak DES key; choose another KEY_64 setting");
  }
  return context;
}

}  // namespace

// chain starts as the initialisation vector, and cbc_encrypt overwrites it with the last cipher
// block. That is what lets a later call continue the same text.
struct encryptor::keyed {
  des_ctx context;
  block chain;
};

encryptor::encryptor(const block& key, const block& iv) : keyed_(std::make_unique<keyed>(keyed{keyed_context(key), iv})) {}
encryptor::~encryptor() = default;
// A moved-from encryptor holds no state, so add_blocks on it throws std::logic_error, as it does
// after finish.
encryptor::encryptor(encryptor&&) noexcept = default;
encryptor& encryptor::operator=(encryptor&&) noexcept = default;

void encryptor::add_blocks(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& cipher) {
  if (plain.size() % block_size != 0) throw std::invalid_argument("DES-CBC takes whole 8-byte blocks before the last");
  if (!keyed_) throw std::logic_error("the encryptor has finished its text");
  const std::size_t at = cipher.size();
  // Grown before the output pointer is taken, since resizing may move the buffer. For the same
  // reason, plain must not point into cipher.
  cipher.resize(at + plain.size());
  cbc_encrypt(&keyed_->context, &encrypt_blocks, block_size, keyed_->chain.data(), plain.size(), cipher.data() + at,
              plain.data());
}

void encryptor::finish(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& cipher) {
  const std::size_t whole = plain.size() / block_size * block_size;
  add_blocks(plain.first(whole), cipher);
  // PKCS#7: 1 to 8 bytes, each holding their count, so a whole last block gets a block of them.
  const std::size_t rest = plain.size() - whole;
  // For 11 bytes, 8 go out whole and rest is 3, so padding is 5 and the last block ends in five
  // bytes of value 5. For 16 bytes, rest is 0 and padding is 8.
  const std::size_t padding = block_size - rest;
  block last{};
  for (std::size_t i = 0; i < rest; ++i) last.at(i) = plain[whole + i];
  for (std::size_t i = rest; i < block_size; ++i) last.at(i) = static_cast<std::uint8_t>(padding);
  add_blocks(last, cipher);
  keyed_.reset();
}

std::vector<std::uint8_t> encrypt(const block& key, const block& iv, std::span<const std::uint8_t> plain) {
  encryptor cipher_of(key, iv);
  std::vector<std::uint8_t> cipher;
  // The exact final length: 11 plain bytes give 16, and 16 give 24.
  cipher.reserve(plain.size() / block_size * block_size + block_size);
  cipher_of.finish(plain, cipher);
  return cipher;
}

std::vector<std::uint8_t> decrypt(const block& key, const block& iv, std::span<const std::uint8_t> cipher,
                                  unsigned threads) {
  if (cipher.empty() || cipher.size() % block_size != 0) {
    throw save_error("the save cipher is " + std::to_string(cipher.size()) +
                     " bytes long, not a whole number of 8-byte blocks");
  }
  const des_ctx context = keyed_context(key);
  std::vector<std::uint8_t> plain(cipher.size());
  const std::size_t blocks = cipher.size() / block_size;
  // With 200000 bytes and 8 threads, 200000 / 65536 allows 3 pieces, starting at blocks 0, 8333
  // and 16666 of 25000. A short cipher or a thread count of 0 still gives one piece.
  const std::size_t pieces =
      std::clamp<std::size_t>(std::min<std::size_t>(threads, cipher.size() / least_bytes_a_thread), 1, blocks);
  // Piece n holds the blocks from blocks * n / pieces up to the next piece's first; it chains
  // from the cipher block just ahead of it, the first piece from the initialisation vector.
  const auto first_block = [&](std::size_t piece) { return blocks * piece / pieces; };
  // Runs on several threads at once without locks: the context and the cipher are only read, each
  // piece has its own chain, and the pieces write to separate ranges of plain.
  const auto decipher_piece = [&](std::size_t piece) {
    const std::size_t from = first_block(piece) * block_size;
    const std::size_t length = first_block(piece + 1) * block_size - from;
    block chain = iv;
    if (from > 0) std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(from - block_size), block_size, chain.begin());
    cbc_decrypt(&context, &decrypt_blocks, block_size, chain.data(), length, plain.data() + from, cipher.data() + from);
  };
  std::vector<std::thread> helpers;
  helpers.reserve(pieces - 1);
  try {
    for (std::size_t piece = 1; piece < pieces; ++piece) helpers.emplace_back(decipher_piece, piece);
  } catch (const std::system_error&) {
    // No thread to be had: the pieces without one are deciphered here.
  }
  decipher_piece(0);
  // helpers[n] took piece n + 1, so the first piece without a thread is helpers.size() + 1. With 3
  // pieces and one helper started, piece 2 is done here.
  for (std::size_t piece = helpers.size() + 1; piece < pieces; ++piece) decipher_piece(piece);
  // Joined before the padding is read, as the last bytes may come from a helper. The helpers also
  // use locals of this function by reference.
  for (std::thread& helper : helpers) helper.join();

  std::size_t padding = plain.back();
  bool padding_is_valid = padding >= 1 && padding <= block_size;
  // The range check comes first and plain holds at least one block, so counting back up to 8 bytes
  // stays inside it.
  for (std::size_t i = 0; padding_is_valid && i < padding; ++i) {
    padding_is_valid = plain.at(plain.size() - 1 - i) == padding;
  }
  if (!padding_is_valid) {
    throw save_error("the save cipher does not decipher to valid padding (another key, or a damaged file)");
  }
  // 16 bytes ending in five fives leave 11; a lone block of eight eights leaves an empty text.
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace game::des_cbc
