#pragma once

#include <chrono>
#include <cstddef>

#include "front/input_decoder.hpp"

namespace front {

// What the page server gives one connection before it gives up on it. A person's page needs a
// fraction of each; a program that dribbles, floods or hoards connections meets them soon.
struct server_limits {
  std::size_t header_bytes = 8 * 1024;  // the whole header block of a request (then 431)
  std::size_t body_bytes = 16 * 1024;   // a request body (then 413)
  // The time for a request's headers and body to arrive, counted from the wait for its first
  // byte, so an idle kept-alive connection is closed after it too.
  std::chrono::milliseconds request_time{5'000};
  std::chrono::milliseconds write_time{10'000};
  // Connections that showed the token, sockets included; the next one is answered 503.
  std::size_t connections = 96;
  // Connections that have not yet sent a request head with the token have seats of their own
  // (the longest waiting one is closed when a new one needs its seat) and this long to send it:
  // a page sends its request at once, so sockets that only connect never crowd it out.
  std::size_t waiting_connections = 24;
  std::chrono::milliseconds waiting_time{2'000};
  std::size_t socket_message_bytes = input_body_limit;
  // A socket that says nothing for this long (not even an answer to a ping) is closed.
  std::chrono::milliseconds socket_idle{30'000};
  // Inputs of one socket that the game has not answered yet; the socket reads no more till then.
  std::size_t inputs_in_flight = 32;
};

}  // namespace front
