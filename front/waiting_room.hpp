#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace front {

// The connections that have not yet shown the token in a request head, in the order they came.
// They have seats of their own, apart from the connections of the page: when every seat is
// taken, the one that has waited longest is closed to make room, so sockets that connect and say
// nothing can never keep a page from loading. Used on the I/O thread only.
class waiting_room {
public:
  explicit waiting_room(std::size_t seats = 1) : seats_(seats == 0 ? 1 : seats) {}

  // Seats a connection, first closing the longest waiting one when every seat is taken; returns
  // the seat, which the connection gives back with leave().
  std::uint64_t enter(std::weak_ptr<boost::beast::tcp_stream> connection);
  // Frees a seat: its connection showed the token or has gone. A seat already freed is let be.
  void leave(std::uint64_t seat);
  std::size_t size() const { return waiting_.size(); }

private:
  std::size_t seats_;
  std::map<std::uint64_t, std::weak_ptr<boost::beast::tcp_stream>> waiting_;  // seats count up
  std::uint64_t next_seat_ = 1;
};

}  // namespace front
