#pragma once

#include <mutex>
#include <vector>

#include "engine/log.hpp"

namespace front {

// Keeps the log stream's lines from its making on, for the driver's "log" command.
class log_recorder {
public:
  log_recorder();
  ~log_recorder();
  log_recorder(const log_recorder&) = delete;
  log_recorder& operator=(const log_recorder&) = delete;

  // The lines since the last call, oldest first.
  std::vector<engine::log_entry> take();

private:
  std::mutex lock_;
  std::vector<engine::log_entry> lines_;
  engine::log::token subscription_;
};

}  // namespace front
