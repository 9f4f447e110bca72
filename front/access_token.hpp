#pragma once

#include <string>

namespace front {

// A fresh secret for one run of the server: 128 random bits from the system, as 32 hex digits.
// Throws std::runtime_error when the system has no randomness to give.
std::string make_access_token();

}  // namespace front
