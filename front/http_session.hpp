#pragma once

#include <boost/asio.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <cstdint>
#include <memory>

#include "front/server_core.hpp"

namespace front {

// Serves one connection on the I/O thread: reads each request's headers within the limits and
// the deadline, refuses at once what has no token, a foreign or a doubled Host header, answers
// the page's files and the content's pictures and sounds, and hands a WebSocket upgrade from the
// page to a page_socket. The connection comes on its seat of the waiting room; it leaves the room
// for the count of open connections with its first request head that shows the token, and that
// count until it returns.
net::awaitable<void> serve_http(server_core& core, std::shared_ptr<boost::beast::tcp_stream> stream,
                                std::uint64_t seat);

}  // namespace front
