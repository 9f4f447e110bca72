#include "persistence/save_beside.hpp"

#include <exception>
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

std::shared_ptr<const save_ticket> save_beside(std::string world_text, int slot) {
  auto ticket = std::make_shared<save_ticket>();
  auto write = [ticket, text = std::move(world_text), slot] {
    try {
      save_date::save_world_text(text, slot);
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

}  // namespace game
