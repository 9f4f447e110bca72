#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace front {

// The latest snapshot text and its version. The version grows only when the text changed, so a
// front-end sends (and the driver reports) a new version only for a changed screen.
class snapshot_store {
public:
  // What a reader gets: the version and the snapshot text.
  struct reading {
    std::uint64_t version = 0;
    std::string text;
  };

  // Keeps the text; returns the version it now has.
  std::uint64_t publish(std::string text);
  reading latest() const;

private:
  mutable std::mutex lock_;
  std::uint64_t version_ = 0;
  std::string text_;
};

}  // namespace front
