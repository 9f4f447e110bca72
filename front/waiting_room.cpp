#include "front/waiting_room.hpp"

namespace front {

std::uint64_t waiting_room::enter(std::weak_ptr<boost::beast::tcp_stream> connection) {
  while (waiting_.size() >= seats_) {
    auto longest = waiting_.begin();
    // Its read ends with an error, and that connection's coroutine ends as a closed one does.
    if (auto stream = longest->second.lock()) stream->close();
    waiting_.erase(longest);
  }
  auto seat = next_seat_++;
  waiting_.emplace(seat, std::move(connection));
  return seat;
}

void waiting_room::leave(std::uint64_t seat) { waiting_.erase(seat); }

}  // namespace front
