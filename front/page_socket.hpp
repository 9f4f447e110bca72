#pragma once

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "front/server_core.hpp"

namespace front {

// One open page on its WebSocket, on the I/O thread. The page sends its inputs, each answered
// once the game has applied it; the server pushes the newest snapshot after each frame that
// changed it. A page that reads slowly gets only the newest snapshot, never a backlog, so it
// holds up neither the game nor the other pages.
//
//   page -> server  {"seq": N, "kind": ..., ...}  an input (see decode_input); "seq" is optional
//   server -> page  {"type": "hello", "pictures": [...], "sounds": [...]}   first, once
//                   {"type": "snapshot", "version": V, "snapshot": {...}}  the whole tree
//                   {"type": "answer", "seq": N, "ok": true}  or  "ok": false, "error": "..."
//                   {"type": "quit"}  the game has ended; the socket closes after it
class page_socket : public std::enable_shared_from_this<page_socket> {
public:
  page_socket(server_core& core, boost::beast::tcp_stream stream);

  // Completes the upgrade that `request` asked for and serves the page until either side closes.
  net::awaitable<void> run(boost::beast::http::request<boost::beast::http::empty_body> request);

  // A newer snapshot message; it replaces one not yet sent.
  void offer_snapshot(std::shared_ptr<const std::string> message);
  // Tells the page that the game has ended, then closes.
  void say_goodbye();

private:
  static net::awaitable<void> read_inputs(std::shared_ptr<page_socket> self);
  static net::awaitable<void> write_messages(std::shared_ptr<page_socket> self);
  void take_input(std::string_view text);
  void answered(std::optional<std::uint64_t> seq, const std::optional<std::string>& problem);
  void queue_answer(std::optional<std::uint64_t> seq, const std::optional<std::string>& problem);
  void close_now();

  server_core& core_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  net::steady_timer writer_wake_;
  net::steady_timer reader_wake_;
  std::deque<std::string> outbox_;                 // hello and answers, in order
  std::shared_ptr<const std::string> snapshot_;    // the newest snapshot not yet sent
  std::size_t in_flight_ = 0;
  bool goodbye_ = false;
  bool closed_ = false;
};

}  // namespace front
