#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The cipher layer of the save files: JSON text to DES-CBC cipher bytes to Base64 text and back,
// with the key of the settings (cipher_key).
class mi_class {
public:
  // The Base64 text of the DES-CBC cipher of the text's UTF-8 bytes.
  static std::string Encode(std::string_view data);

  // The text that Encode was given; nothing when the input is not valid Base64. Throws save_error
  // when the cipher does not fit the key (bad length or padding) or does not decipher to UTF-8.
  // A leading byte-order mark is dropped.
  static std::optional<std::string> Decode(std::string_view data);
};

}  // namespace game
