/*
 * Draws 16 bytes from the system's random device and spells them as hex.
 */
#include "front/access_token.hpp"

#include <array>
#include <fstream>
#include <stdexcept>

namespace front {

std::string make_access_token() {
  std::array<unsigned char, 16> bits{};
  std::ifstream source("/dev/urandom", std::ios::binary);
  // A short read fails here too, so no token is built from leftover zero bytes.
  if (!source.read(reinterpret_cast<char*>(bits.data()), bits.size())) {
    throw std::runtime_error("cannot read /dev/urandom for the access token");
  }
  static constexpr char digits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bits) {
    token += digits[b >> 4];
    token += digits[b & 0x0f];
  }
  return token;
}

}  // namespace front
