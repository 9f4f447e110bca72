#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/input_event.hpp"
#include "front/request_check.hpp"
#include "front/snapshot_store.hpp"

namespace httplib {
class Server;
}

namespace front {

// The local web server that shows the game: the page, the snapshot long poll, the input posts and
// the content pack's pictures and sounds. It answers on its own threads and touches the game only
// through the snapshot store and the input sink, both safe from any thread.
//
//   GET  /?token=T                     the page
//   GET  /page.js, /page.css ?token=T  its script and style
//   GET  /snapshot?token=T&since=V     {"version": W, "snapshot": {...}} once W != V,
//                                      or {"version": V, "unchanged": true} after the patience
//   POST /input?token=T                one input (see decode_input): {"ok": true} or 400 {"ok": false, "error"}
//   GET  /pictures/NAME.png?token=T    content/pictures/NAME.png
//   GET  /sounds/NAME?token=T          content/sounds/NAME.ogg or .wav
// Every request without the token, or with a Host header that names another address, gets 403.
class web_server {
public:
  using input_sink = std::function<void(engine::input_event)>;

  web_server(snapshot_store& snapshots, input_sink post_input, std::filesystem::path content, std::string token);
  ~web_server();
  web_server(const web_server&) = delete;
  web_server& operator=(const web_server&) = delete;

  // Binds the address; port 0 takes a free one. Returns the port bound; throws when it cannot bind.
  int bind(const std::string& address, int port);
  // Serves on a thread of its own until stop().
  void start();
  void stop();

  // How long a long poll waits for a new snapshot before it answers "unchanged".
  void set_poll_patience(std::chrono::milliseconds patience) { poll_patience_ = patience; }

private:
  void add_routes();

  snapshot_store& snapshots_;
  input_sink post_input_;
  std::filesystem::path content_;
  access_rules rules_;
  std::chrono::milliseconds poll_patience_{25'000};
  std::unique_ptr<httplib::Server> server_;
  std::thread serving_;
};

}  // namespace front
