#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/input_event.hpp"
#include "engine/runtime.hpp"
#include "front/content_media.hpp"
#include "front/server_limits.hpp"
#include "front/snapshot_store.hpp"

namespace front {

struct server_core;

// The server cannot listen where it was asked to; the message names the address, says why and
// what to do about it.
struct listen_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The local web server that shows the game, on Boost.Beast with one I/O thread of its own. It
// touches the game only through the input sink (which the game loop answers on its own thread)
// and the snapshots the loop publishes, so no connection can hold up a frame.
//
//   GET /?token=T                        the page
//   GET /page.js, /page.css, /favicon.svg ?token=T   its script, style and icon
//   GET /socket?token=T (WebSocket)      the page's socket: snapshots out, inputs in (page_socket)
//   GET /pictures/NAME.png?token=T       pictures/NAME.png of the first media folder that has it
//   GET /sounds/NAME?token=T             sounds/NAME.ogg or .wav, likewise
// A request without the token, or with a Host header (or a socket's Origin) that names another
// address, gets 403 and a short page that says which address to open; two Host or two Origin
// headers get 400, a header block or a body past the limits 431 or 413.
class web_server {
public:
  // Takes an input and the reply to give once the game applied it; safe to call from any thread.
  using input_sink = std::function<void(engine::input_event, engine::input_reply)>;

  // Pictures and sounds come from the media folders: the content pack first (content_media.hpp).
  web_server(input_sink post_input, media_folders media, std::string token, std::string title,
             server_limits limits = {});
  ~web_server();
  web_server(const web_server&) = delete;
  web_server& operator=(const web_server&) = delete;

  // Listens on the address; port 0 takes a free one. Returns the port; throws listen_error.
  int bind(const std::string& address, int port);
  // Serves on the I/O thread until stop().
  void start();

  // The snapshot after a frame, from the loop's thread: pushed to every page when it changed.
  void publish(std::string snapshot_text);
  // Tells every open page that the game has ended and waits up to `patience` for them to close.
  void farewell(std::chrono::milliseconds patience = std::chrono::milliseconds(1'500));
  void stop();

private:
  std::unique_ptr<server_core> core_;
  snapshot_store snapshots_;
  std::uint64_t published_ = 0;
  std::thread serving_;
};

}  // namespace front
