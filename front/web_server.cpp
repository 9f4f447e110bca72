/*
 * Runs the server from two sides: the owner's thread binds, publishes and stops, while one I/O
 * thread accepts connections and sends to the sockets. What both sides need sits in server_core.
 * The newest message passes between them under newest_lock, and work on the sockets is posted
 * through the gate to reach the I/O thread. The calls go bind, start, publish for each frame,
 * farewell, stop: bind opens the acceptor that the coroutine spawned by start waits on.
 */
#include "front/web_server.hpp"

#include <boost/asio/as_tuple.hpp>

#include "front/content_media.hpp"
#include "front/http_session.hpp"
#include "front/json_text.hpp"
#include "front/page_socket.hpp"
#include "front/server_core.hpp"

namespace front {
namespace {

namespace beast = boost::beast;
using tcp = net::ip::tcp;
// Failures come back as values beside the result instead of as exceptions, so the accept loop can
// look at one, pause and go on.
constexpr auto awaitable_tuple = net::as_tuple(net::use_awaitable);

// Takes connections until the acceptor closes. Every socket is told to send at once (no waiting
// for more bytes to fill a packet, which would hold each answer for the peer's delayed ack).
net::awaitable<void> accept_connections(server_core& core) {
  for (;;) {
    auto [failure, socket] = co_await core.acceptor.async_accept(awaitable_tuple);
    if (!core.acceptor.is_open() || failure == net::error::operation_aborted) co_return;
    if (failure) {
      // Out of descriptors and the like: breathe, then go on.
      net::steady_timer pause(co_await net::this_coro::executor, std::chrono::milliseconds(50));
      co_await pause.async_wait(awaitable_tuple);
      continue;
    }
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    // Seated before its coroutine first runs, so that a burst of connections is held to the
    // waiting room's seats at once.
    auto stream = std::make_shared<beast::tcp_stream>(std::move(socket));
    // The seat is taken while stream is still held here, as the next line moves it into the
    // coroutine. The waiting room has just a weak pointer, so a seat does not keep a connection
    // alive.
    auto seat = core.waiting.enter(stream);
    net::co_spawn(*core.io, serve_http(core, std::move(stream), seat), net::detached);
  }
}

void deliver_newest(server_core& core) {
  std::shared_ptr<const std::string> message;
  {
    // The flag drops under the same lock that reads the message, so a publish after this block
    // posts a new delivery. If versions 5, 6 and 7 are published before this runs, they cost one
    // delivery and the sockets are offered 7.
    std::lock_guard guard(core.newest_lock);
    message = core.newest;
    core.delivery_posted = false;
  }
  for (auto& [id, weak] : core.sockets) {
    if (auto socket = weak.lock()) socket->offer_snapshot(message);
  }
}

std::string hello_message(const media_folders& media) {
  return json_text({{"type", "hello"}, {"pictures", picture_names(media)}, {"sounds", sound_names(media)}});
}

}  // namespace

web_server::web_server(input_sink post_input, media_folders media, std::string token, std::string title,
                       server_limits limits)
    : core_(std::make_unique<server_core>()) {
  core_->limits = limits;
  core_->waiting = waiting_room(limits.waiting_connections);
  core_->rules.token = std::move(token);
  // Must come before the move of media below, which empties the folders it reads.
  core_->hello = hello_message(media);
  core_->media = std::move(media);
  core_->title = std::move(title);
  core_->post_input = std::move(post_input);
}

web_server::~web_server() { stop(); }

int web_server::bind(const std::string& address, int port) {
  auto where = address + ":" + std::to_string(port);
  boost::system::error_code failure;
  tcp::resolver resolver(*core_->io);
  auto found = resolver.resolve(address, std::to_string(port), tcp::resolver::numeric_service, failure);
  if (failure || found.empty()) throw listen_error("cannot listen on " + where + ": " + failure.message());
  tcp::endpoint endpoint = found.begin()->endpoint();
  auto& acceptor = core_->acceptor;
  acceptor.open(endpoint.protocol(), failure);
  // SO_REUSEADDR alone: a restarted game binds at once, yet never shares a port that another
  // program (or another lifesim) listens on.
  if (!failure) acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
  if (!failure) acceptor.bind(endpoint, failure);
  if (failure == net::error::address_in_use) {
    throw listen_error("port " + std::to_string(port) + " on " + address +
                       " is already in use: another program (perhaps another lifesim) listens there; "
                       "choose another port with --port N (0 takes any free one)");
  }
  if (!failure) acceptor.listen(net::socket_base::max_listen_connections, failure);
  if (failure) throw listen_error("cannot listen on " + where + ": " + failure.message());
  // Read back from the acceptor because port 0 has become a real port by now; the host names are
  // built with that one.
  int bound = acceptor.local_endpoint().port();
  core_->rules.hosts = served_host_names(address, bound);
  return bound;
}

void web_server::start() {
  if (serving_.joinable()) return;
  net::co_spawn(*core_->io, accept_connections(*core_), net::detached);
  serving_ = std::thread([core = core_.get()] { core->io->run(); });
}

void web_server::publish(std::string snapshot_text) {
  auto version = snapshots_.publish(snapshot_text);
  if (version == published_) return;
  published_ = version;
  // The snapshot is spliced in without quotes, so it must be valid JSON itself: version 7 with
  // {"a":1} ends in "version":7,"snapshot":{"a":1}}.
  auto message = std::make_shared<const std::string>(R"({"type":"snapshot","version":)" + std::to_string(version) +
                                                     R"(,"snapshot":)" + snapshot_text + "}");
  bool post = false;
  {
    std::lock_guard guard(core_->newest_lock);
    core_->newest = std::move(message);
    post = !std::exchange(core_->delivery_posted, true);
  }
  if (post) core_->gate->post([core = core_.get()] { deliver_newest(*core); });
}

void web_server::farewell(std::chrono::milliseconds patience) {
  if (!serving_.joinable()) return;
  core_->gate->post([core = core_.get()] {
    core->stopping = true;
    for (auto& [id, weak] : core->sockets) {
      if (auto socket = weak.lock()) socket->say_goodbye();
    }
  });
  auto until = std::chrono::steady_clock::now() + patience;
  // Ends as soon as no socket is open, or when patience runs out, looking every 5 ms.
  while (core_->open_sockets > 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void web_server::stop() {
  if (!serving_.joinable()) return;
  core_->gate->close();
  core_->io->stop();
  // The thread uses the core through a raw pointer, so it has to end before core_ is destroyed;
  // the destructor calls stop() for that.
  serving_.join();
}

}  // namespace front
