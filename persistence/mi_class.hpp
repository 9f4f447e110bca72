#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/des_cbc.hpp"

namespace game {

// The cipher layer of the save files: JSON text to DES-CBC cipher bytes to Base64 text and back,
// with the key of the settings (cipher_key).
class mi_class {
public:
  // The Base64 text of the DES-CBC cipher of the text's UTF-8 bytes.
  static std::string Encode(std::string_view data);

  // Encode of a text that comes in pieces: the pieces one after another give the Base64 text of
  // their whole. The key is read from the settings when it is made (save_error for a weak one).
  class encoder {
  public:
    encoder();
    void add(std::string_view piece);
    // The Base64 text of everything added; the encoder is spent afterwards.
    std::string finish();

  private:
    void encipher(std::string_view whole_groups);

    des_cbc::encryptor cipher_;
    std::string pending_;
    std::vector<std::uint8_t> enciphered_;
    std::string text_;
  };

  // What `write` hands its sink, piece after piece, as Encode of their whole. The pieces are
  // enciphered on a thread of their own while `write` goes on writing the next ones, so a long
  // text costs little more than its cipher. An exception of `write` ends it and is rethrown once
  // the cipher thread has stopped.
  using piece_sink = std::function<void(std::string&&)>;
  static std::string encode_while_written(const std::function<void(const piece_sink&)>& write);

  // The text that Encode was given; nothing when the input is not valid Base64. Throws save_error
  // when the cipher does not fit the key (bad length or padding) or does not decipher to UTF-8.
  // A leading byte-order mark is dropped.
  static std::optional<std::string> Decode(std::string_view data);
};

}  // namespace game
