#pragma once

// Loopback clients for the page server's tests: a raw connection that sends what a test wants
// byte for byte, and a page's WebSocket. Every read waits at most a few seconds, so a server that
// fails to answer fails the test instead of hanging it.

#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace page_test {

namespace net = boost::asio;
using tcp = net::ip::tcp;

inline void limit_waits(tcp::socket& socket, std::chrono::milliseconds patience) {
  timeval limit{static_cast<time_t>(patience.count() / 1000), static_cast<suseconds_t>(patience.count() % 1000 * 1000)};
  ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// A plain TCP connection to the server.
struct raw_connection {
  net::io_context io;
  tcp::socket socket{io};

  explicit raw_connection(int port, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    socket.set_option(tcp::no_delay(true));
    limit_waits(socket, patience);
  }
  bool send(const std::string& bytes) {
    boost::system::error_code failure;
    net::write(socket, net::buffer(bytes), failure);
    return !failure;
  }
  // Everything the server sends until it closes (or the wait runs out).
  std::string read_all() {
    std::string got;
    char chunk[4096];
    for (;;) {
      boost::system::error_code failure;
      auto n = socket.read_some(net::buffer(chunk), failure);
      got.append(chunk, n);
      if (failure) return got;
    }
  }
  // True when the server closed the connection within the wait.
  bool closed_by_server() {
    char chunk[256];
    for (;;) {
      boost::system::error_code failure;
      socket.read_some(net::buffer(chunk), failure);
      if (failure == net::error::eof || failure == net::error::connection_reset) return true;
      if (failure) return false;
    }
  }
};

// The status code of a request sent as it stands.
inline int status_of(int port, const std::string& request) {
  raw_connection connection(port);
  connection.send(request);
  auto answer = connection.read_all();
  if (!answer.starts_with("HTTP/1.1 ")) return 0;
  return std::stoi(answer.substr(9, 3));
}

inline std::string get_request(int port, const std::string& target, const std::string& extra_headers = {}) {
  return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + extra_headers +
         "Connection: close\r\n\r\n";
}

// The page's socket, as a browser on the served address opens it.
struct page_client {
  net::io_context io;
  boost::beast::websocket::stream<tcp::socket> ws{io};

  page_client(int port, const std::string& token, const std::string& origin = {}) {
    ws.next_layer().connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    ws.next_layer().set_option(tcp::no_delay(true));
    limit_waits(ws.next_layer(), std::chrono::seconds(5));
    std::string from = origin.empty() ? "http://127.0.0.1:" + std::to_string(port) : origin;
    ws.set_option(boost::beast::websocket::stream_base::decorator(
        [from](boost::beast::websocket::request_type& request) { request.set(boost::beast::http::field::origin, from); }));
    ws.handshake("127.0.0.1:" + std::to_string(port), "/socket?token=" + token);
  }
  nlohmann::json read() {
    boost::beast::flat_buffer buffer;
    ws.read(buffer);
    return nlohmann::json::parse(boost::beast::buffers_to_string(buffer.data()));
  }
  // Reads until a message that `wanted` accepts, and returns it.
  nlohmann::json read_until(const std::function<bool(const nlohmann::json&)>& wanted) {
    for (;;) {
      auto message = read();
      if (wanted(message)) return message;
    }
  }
  void send(const nlohmann::json& message) { ws.write(net::buffer(message.dump())); }
  // Sends an input and returns the answer to it.
  nlohmann::json ask(nlohmann::json input, std::uint64_t seq) {
    input["seq"] = seq;
    send(input);
    return read_until([seq](const nlohmann::json& m) { return m.value("type", "") == "answer" && m.value("seq", 0u) == seq; });
  }
};

}  // namespace page_test
