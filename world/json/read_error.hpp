#pragma once

#include <stdexcept>

namespace game::json {

// Thrown when a JSON text is not well formed or does not fit the record it is read into.
struct read_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace game::json
