#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A save file that cannot be written or read: a folder or file the system refuses, a file that is
// not one of ours, a cipher that does not fit the key. The message names the file and the cause,
// never the key; the caller shows it in the error panel.
class save_error : public std::runtime_error {
public:
  explicit save_error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
