#pragma once

#include <boost/asio.hpp>

#include "front/server_core.hpp"

namespace front {

// Serves one connection on the I/O thread: reads each request's headers within the limits and
// the deadline, refuses at once what has no token, a foreign or a doubled Host header, answers
// the page's files and the content's pictures and sounds, and hands a WebSocket upgrade from the
// page to a page_socket. The socket is the caller's count of open connections until it returns.
net::awaitable<void> serve_http(server_core& core, net::ip::tcp::socket socket);

}  // namespace front
