#include "persistence/save_beside.hpp"

#include <exception>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/runtime.hpp"
#include "persistence/save_date.hpp"

namespace game {

std::shared_ptr<const save_ticket> save_ticket::failed(std::string why) {
  auto ticket = std::make_shared<save_ticket>();
  ticket->finish(std::move(why));
  return ticket;
}

const std::optional<std::string>& save_ticket::failure() const {
  if (!finished()) throw std::logic_error("a save's outcome was asked for before it was written");
  return failure_;
}

void save_ticket::finish(std::optional<std::string> failure) {
  failure_ = std::move(failure);
  finished_.store(true, std::memory_order_release);
  finished_.notify_all();
}

namespace {

// Runs `save` on the background work; its outcome goes on the ticket.
template <class Save>
std::shared_ptr<const save_ticket> post_save(Save save) {
  auto ticket = std::make_shared<save_ticket>();
  auto write = [ticket, save = std::move(save)] {
    try {
      save();
      ticket->finish(std::nullopt);
    } catch (const std::exception& failure) {
      ticket->finish(failure.what());
    } catch (...) {
      ticket->finish("the save failed for an unknown reason");
    }
  };
  try {
    engine::runtime::current().background().post(std::move(write));
  } catch (const std::system_error& failure) {
    // No thread to write it on (the system is out of them): the save fails as on a full disk.
    return save_ticket::failed(std::string("cannot start the save's writer: ") + failure.what());
  }
  return ticket;
}

}  // namespace

std::shared_ptr<const save_ticket> save_beside(std::string world_text, int slot) {
  return post_save([text = std::move(world_text), slot] { save_date::save_world_text(text, slot); });
}

std::shared_ptr<const save_ticket> save_beside(special_value world, int slot) {
  // Held by pointer so that the task stays cheap to move (only the task ever holds it); the copy
  // is freed on the writer's thread once written.
  return post_save([world = std::make_shared<const special_value>(std::move(world)), slot] { save_date::save(*world, slot); });
}

}  // namespace game
