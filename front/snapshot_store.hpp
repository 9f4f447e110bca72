#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace front {

// The latest snapshot text and its version, shared between the frame loop (which publishes after
// every frame) and the HTTP threads (which wait for a version newer than the page has). The version
// grows only when the text changed, so an idle game answers long polls with "unchanged".
class snapshot_store {
public:
  // What a reader gets: the version and the snapshot text, or changed = false when it timed out.
  struct reading {
    std::uint64_t version = 0;
    std::string text;
    bool changed = false;
  };

  // Keeps the text; returns the version it now has.
  std::uint64_t publish(std::string text);
  // At once when the stored version differs from `known`; else waits up to `patience` for a new
  // one, or until close(), and answers unchanged.
  reading wait_newer(std::uint64_t known, std::chrono::milliseconds patience);
  reading latest() const;
  // Wakes every waiter for good (the server is stopping).
  void close();

private:
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::uint64_t version_ = 0;
  std::string text_;
  bool closed_ = false;
};

}  // namespace front
