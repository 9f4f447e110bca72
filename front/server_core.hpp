#pragma once

// The page server's shared state, for its own sources only: the I/O context and its acceptor,
// the rules and limits every connection follows, and the open page sockets.

#include <atomic>
#include <boost/asio.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "front/content_media.hpp"
#include "front/request_check.hpp"
#include "front/server_limits.hpp"
#include "front/waiting_room.hpp"
#include "front/web_server.hpp"

namespace front {

namespace net = boost::asio;

class page_socket;

// Hands work to the I/O thread from any thread while the server runs, and drops it once the
// server has stopped, so a late reply from the game loop never reaches a finished context.
class io_gate {
public:
  explicit io_gate(net::io_context& io) : io_(&io) {}

  template <class Work>
  void post(Work&& work) {
    std::lock_guard guard(lock_);
    if (io_ != nullptr) net::post(*io_, std::forward<Work>(work));
  }
  void close() {
    std::lock_guard guard(lock_);
    io_ = nullptr;
  }

private:
  std::mutex lock_;
  net::io_context* io_;
};

struct server_core {
  server_limits limits;
  access_rules rules;
  media_folders media;
  std::string title;
  web_server::input_sink post_input;
  std::string hello;  // the first message of every socket: which pictures and sounds exist

  // The I/O thread's own.
  std::size_t connections = 0;  // those that showed the token
  waiting_room waiting;         // those that have not yet
  std::map<std::uint64_t, std::weak_ptr<page_socket>> sockets;
  std::uint64_t next_socket = 1;
  bool stopping = false;  // the game has ended: no new sockets
  std::atomic<std::size_t> open_sockets{0};

  // Shared with the game loop, under newest_lock.
  std::mutex newest_lock;
  std::shared_ptr<const std::string> newest;  // the latest snapshot message
  bool delivery_posted = false;

  // Declared last, so that the handlers it still holds go first, while what they use is there.
  std::unique_ptr<net::io_context> io = std::make_unique<net::io_context>(1);
  net::ip::tcp::acceptor acceptor{*io};
  std::shared_ptr<io_gate> gate = std::make_shared<io_gate>(*io);

  // The latest snapshot message, for a socket that has just opened.
  std::shared_ptr<const std::string> latest() {
    std::lock_guard guard(newest_lock);
    return newest;
  }
};

}  // namespace front
