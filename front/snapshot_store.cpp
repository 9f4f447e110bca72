#include "front/snapshot_store.hpp"

namespace front {

std::uint64_t snapshot_store::publish(std::string text) {
  std::uint64_t now = 0;
  {
    std::lock_guard guard(lock_);
    if (version_ != 0 && text == text_) return version_;
    text_ = std::move(text);
    now = ++version_;
  }
  changed_.notify_all();
  return now;
}

snapshot_store::reading snapshot_store::wait_newer(std::uint64_t known, std::chrono::milliseconds patience) {
  std::unique_lock guard(lock_);
  changed_.wait_for(guard, patience, [&] { return closed_ || version_ != known; });
  if (version_ == known) return {version_, {}, false};
  return {version_, text_, true};
}

snapshot_store::reading snapshot_store::latest() const {
  std::lock_guard guard(lock_);
  return {version_, text_, true};
}

void snapshot_store::close() {
  {
    std::lock_guard guard(lock_);
    closed_ = true;
  }
  changed_.notify_all();
}

}  // namespace front
