#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "world/special_value.hpp"

namespace game {

// How a save written beside the frames came out. The writer fills it once; the frame thread looks
// at it, frame after frame, until it is finished, and only then reads the outcome.
class save_ticket {
public:
  // A save that failed before anything could be handed over (its world had no text).
  static std::shared_ptr<const save_ticket> failed(std::string why);

  bool finished() const { return finished_.load(std::memory_order_acquire); }
  // Blocks the caller until the save is finished.
  void wait() const { finished_.wait(false, std::memory_order_acquire); }
  // Once finished: why the save failed, or nothing when the life is on disk. Nothing is known
  // before: asking then throws std::logic_error.
  const std::optional<std::string>& failure() const;

  // The writer's side.
  void finish(std::optional<std::string> failure);

private:
  std::optional<std::string> failure_;
  std::atomic<bool> finished_{false};
};

// Hands the rest of a life's save, from its world text on (save_date::world_text, taken on the
// frame thread), to the running engine's background work: the same files, bytes and order as
// save_date::save. Saves handed over one after another are written one after another.
std::shared_ptr<const save_ticket> save_beside(std::string world_text, int slot);

// Hands a whole save to the background work, its world text included: `world` must share nothing
// with the world the frames go on changing (json::copy_value makes such a copy). The same files,
// bytes and order as save_date::save(world, slot); a world that has no text fails the ticket.
std::shared_ptr<const save_ticket> save_beside(special_value world, int slot);

}  // namespace game
