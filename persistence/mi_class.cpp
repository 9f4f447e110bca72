#include "persistence/mi_class.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/utf8.hpp"
#include "persistence/base64.hpp"
#include "persistence/cipher_key.hpp"
#include "persistence/des_cbc.hpp"
#include "persistence/save_error.hpp"

namespace game {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Bytes handed on in whole groups of this many: a whole number of cipher blocks and of Base64's
// three-byte groups, so each group's cipher and text follow on from the group before.
constexpr std::size_t whole_group = 3 * des_cbc::block_size;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A long save is deciphered on up to this many of the machine's threads.
constexpr unsigned most_decrypt_threads = 4;

unsigned decrypt_threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, most_decrypt_threads); }

des_cbc::encryptor keyed_encryptor() {
  const cipher_key key = cipher_key::from_settings();
  return des_cbc::encryptor(key.key, key.iv);
}

// The pieces between the writing thread and the cipher thread, in order.
class piece_queue {
public:
  void push(std::string&& piece) {
    {
      const std::lock_guard lock(mutex_);
      pieces_.push_back(std::move(piece));
    }
    changed_.notify_one();
  }
  void close() {
    {
      const std::lock_guard lock(mutex_);
      closed_ = true;
    }
    changed_.notify_one();
  }
  // The next piece, or nothing once the queue is closed and empty.
  std::optional<std::string> pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closed_ || !pieces_.empty(); });
    if (pieces_.empty()) return std::nullopt;
    std::string piece = std::move(pieces_.front());
    pieces_.pop_front();
    return piece;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> pieces_;
  bool closed_ = false;
};

}  // namespace

mi_class::encoder::encoder() : cipher_(keyed_encryptor()) {}

void mi_class::encoder::add(std::string_view piece) {
  if (!pending_.empty()) {
    const std::size_t taken = std::min(whole_group - pending_.size(), piece.size());
    pending_.append(piece.substr(0, taken));
    piece.remove_prefix(taken);
    if (pending_.size() < whole_group) return;
    encipher(pending_);
    pending_.clear();
  }
  const std::size_t whole = piece.size() / whole_group * whole_group;
  encipher(piece.substr(0, whole));
  pending_.assign(piece.substr(whole));
}

void mi_class::encoder::encipher(std::string_view whole_groups) {
  if (whole_groups.empty()) return;
  enciphered_.clear();
  cipher_.add_blocks(bytes_of(whole_groups), enciphered_);
  base64::append_encoded(enciphered_, text_);
}

std::string mi_class::encoder::finish() {
  enciphered_.clear();
  cipher_.finish(bytes_of(pending_), enciphered_);
  base64::append_encoded(enciphered_, text_);
  pending_.clear();
  return std::move(text_);
}

std::string mi_class::Encode(std::string_view data) {
  encoder encoded;
  encoded.add(data);
  return encoded.finish();
}

std::string mi_class::encode_while_written(const std::function<void(const piece_sink&)>& write) {
  encoder encoded;
  piece_queue queue;
  std::exception_ptr cipher_failure;
  std::thread cipher([&] {
    try {
      while (std::optional<std::string> piece = queue.pop()) encoded.add(*piece);
    } catch (...) {
      cipher_failure = std::current_exception();
      // The writer may go on handing pieces; they are taken and dropped so that it never waits.
      while (queue.pop()) {
      }
    }
  });
  try {
    write([&queue](std::string&& piece) { queue.push(std::move(piece)); });
  } catch (...) {
    queue.close();
    cipher.join();
    throw;
  }
  queue.close();
  cipher.join();
  if (cipher_failure) std::rethrow_exception(cipher_failure);
  return encoded.finish();
}

std::optional<std::string> mi_class::Decode(std::string_view data) {
  auto cipher = base64::decode(data);
  if (!cipher) return std::nullopt;
  cipher_key key = cipher_key::from_settings();
  std::vector<std::uint8_t> plain = des_cbc::decrypt(key.key, key.iv, *cipher, decrypt_threads());
  std::string text(plain.begin(), plain.end());
  // A wrong key can by chance leave valid padding; its noise is caught here instead of reaching
  // the JSON reader as text.
  if (engine::first_broken_utf8(text)) throw save_error("the save cipher does not decipher to UTF-8 text (another key?)");
  if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
  return text;
}

}  // namespace game
