#pragma once

#include "persistence/des_cbc.hpp"

namespace game {

// The key and initialisation vector of the save cipher, taken from the settings KEY_64 and IV_64.
// Every installation that is to read the same files must carry the same values.
struct cipher_key {
  des_cbc::block key{};
  des_cbc::block iv{};

  // Reads both settings anew at each call, so a changed setting takes effect at the next file.
  // Throws save_error when a setting is missing or is not exactly 8 ASCII characters; the message
  // never holds the value.
  static cipher_key from_settings();
};

}  // namespace game
