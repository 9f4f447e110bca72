#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/errors.hpp"

namespace engine {

// A weak handle to an engine object or component. It reads as null once the target is gone,
// and using a null handle throws null_reference_error instead of touching freed memory.
// The engine frees objects only between calls into game code, so a reference taken from a
// handle stays good for the rest of the call that took it.
template <class T>
class ref {
public:
  ref() = default;
  ref(std::nullptr_t) {}
  ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  ref(const ref<U>& other) : target_(other.weak()) {}

  // The target, kept alive for the expression that uses it.
  std::shared_ptr<T> operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  T& get() const { return *checked(); }

  explicit operator bool() const { return !target_.expired(); }
  bool is_null() const { return target_.expired(); }

  std::shared_ptr<T> lock() const { return target_.lock(); }
  const std::weak_ptr<T>& weak() const { return target_; }
  void reset() { target_.reset(); }

  template <class U>
  bool operator==(const ref<U>& other) const {
    return target_.lock().get() == other.lock().get();
  }
  bool operator==(std::nullptr_t) const { return target_.expired(); }

private:
  std::shared_ptr<T> checked() const {
    auto target = target_.lock();
    if (!target) throw null_reference_error("use of a handle whose target is gone (" + type_name(typeid(T)) + ")");
    return target;
  }

  std::weak_ptr<T> target_;
};

// A handle to a component of another class, null when it is not one.
template <class T, class U>
ref<T> ref_cast(const ref<U>& from) {
  return ref<T>(std::dynamic_pointer_cast<T>(from.lock()));
}

}  // namespace engine
