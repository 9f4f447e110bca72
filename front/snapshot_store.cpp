/*
 * Guards one text and its version with a lock, so a reader gets a matching pair.
 */
#include "front/snapshot_store.hpp"

namespace front {

std::uint64_t snapshot_store::publish(std::string text) {
  std::lock_guard guard(lock_);
  // Version 0 means nothing was published yet, so even an empty first text gets version 1.
  if (version_ != 0 && text == text_) return version_;
  text_ = std::move(text);
  return ++version_;
}

snapshot_store::reading snapshot_store::latest() const {
  std::lock_guard guard(lock_);
  return {version_, text_};
}

}  // namespace front
