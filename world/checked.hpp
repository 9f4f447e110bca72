#pragma once

#include <memory>

#include "engine/errors.hpp"

namespace game {

// The object a shared reference holds; a null reference throws, as the original's missing
// references did, instead of being followed.
template <class T>
T& checked(const std::shared_ptr<T>& reference) {
  if (!reference) throw engine::null_reference_error("use of a null reference (" + engine::type_name(typeid(T)) + ")");
  return *reference;
}

// The same for a back reference whose owner may be gone.
template <class T>
T& checked(const std::weak_ptr<T>& reference) {
  return checked(reference.lock());
}

}  // namespace game
