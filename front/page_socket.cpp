/*
 * Runs one page's WebSocket as two coroutines, one that reads inputs and one that does all the
 * writing of messages. Inputs are decoded and posted to the core; their answers come back through
 * the gate into outbox_, from which the writer takes them. The other methods only change the
 * shared state and cancel a timer to wake the loop concerned. Nothing here takes a lock, so these
 * methods must run on the I/O thread.
 */
#include "front/page_socket.hpp"

#include <boost/asio/as_tuple.hpp>
#include <chrono>

#include "front/json_text.hpp"

namespace front {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using nlohmann::json;

constexpr auto awaitable_tuple = net::as_tuple(net::use_awaitable);
constexpr std::string_view quit_message = R"({"type":"quit"})";

// Answers the page has not read yet, past which it is not reading them at all.
constexpr std::size_t most_unread_answers = 64;

// The timer is used as a wake-up signal: it never expires by itself, and cancel() ends the wait.
// Both loops test their state again after waking, so a needless cancel does no harm, and one made
// while a loop is busy is not missed.
void wait_forever(net::steady_timer& timer) { timer.expires_at(net::steady_timer::time_point::max()); }

}  // namespace

page_socket::page_socket(server_core& core, beast::tcp_stream stream)
    : core_(core), ws_(std::move(stream)), writer_wake_(ws_.get_executor()), reader_wake_(ws_.get_executor()) {}

net::awaitable<void> page_socket::run(beast::http::request<beast::http::empty_body> request) {
  // Keeps the socket alive across the waits below, and after its entry in core_.sockets is erased.
  auto self = shared_from_this();
  // The WebSocket stream has its own timeouts, set below; the deadline of the TCP stream beneath
  // must not run alongside them.
  beast::get_lowest_layer(ws_).expires_never();
  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = core_.limits.request_time;
  timeouts.idle_timeout = core_.limits.socket_idle;
  timeouts.keep_alive_pings = true;
  ws_.set_option(timeouts);
  ws_.read_message_max(core_.limits.socket_message_bytes);
  auto [accepted] = co_await ws_.async_accept(request, awaitable_tuple);
  if (accepted) co_return;
  ws_.text(true);

  auto id = core_.next_socket++;
  core_.sockets[id] = self;
  ++core_.open_sockets;
  // Queued before the writer starts, and the outbox goes ahead of snapshots, so hello is the first
  // message the page gets.
  outbox_.push_back(core_.hello);
  snapshot_ = core_.latest();
  // A page that connects during the shutdown may have missed say_goodbye(); copying the flag still
  // gets it the quit message.
  goodbye_ = core_.stopping;
  net::co_spawn(ws_.get_executor(), write_messages(self), net::detached);
  co_await read_inputs(self);
  // Reading has ended, so the writer is told to stop; it may still be waiting, and holds its own
  // pointer to the socket until it returns.
  closed_ = true;
  writer_wake_.cancel();
  core_.sockets.erase(id);
  --core_.open_sockets;
}

void page_socket::offer_snapshot(std::shared_ptr<const std::string> message) {
  snapshot_ = std::move(message);
  writer_wake_.cancel();
}

void page_socket::say_goodbye() {
  goodbye_ = true;
  writer_wake_.cancel();
}

void page_socket::close_now() {
  // Set before the timers are cancelled, so that a waiting loop finds it true when it wakes and
  // leaves.
  closed_ = true;
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().close(ignored);
  writer_wake_.cancel();
  reader_wake_.cancel();
}

net::awaitable<void> page_socket::read_inputs(std::shared_ptr<page_socket> self) {
  beast::flat_buffer buffer;
  while (!self->closed_) {
    // With too many inputs unanswered nothing more is read from the page, until answered() lowers
    // the count and wakes this loop.
    if (self->in_flight_ >= self->core_.limits.inputs_in_flight) {
      wait_forever(self->reader_wake_);
      co_await self->reader_wake_.async_wait(awaitable_tuple);
      continue;
    }
    buffer.clear();
    auto [failure, size] = co_await self->ws_.async_read(buffer, awaitable_tuple);
    if (failure) break;
    if (!self->ws_.got_text()) {
      self->queue_answer(std::nullopt, "an input is a text message");
      continue;
    }
    auto data = buffer.data();
    self->take_input(std::string_view(static_cast<const char*>(data.data()), data.size()));
  }
}

net::awaitable<void> page_socket::write_messages(std::shared_ptr<page_socket> self) {
  auto& ws = self->ws_;
  while (!self->closed_) {
    std::string text;
    std::shared_ptr<const std::string> snapshot;
    // Answers go first, then the newest snapshot, and quit only when neither is left to send.
    if (!self->outbox_.empty()) {
      text = std::move(self->outbox_.front());
      self->outbox_.pop_front();
    } else if (self->snapshot_) {
      snapshot = std::move(self->snapshot_);
      self->snapshot_.reset();
    } else if (self->goodbye_) {
      auto [said, said_size] = co_await ws.async_write(net::buffer(quit_message), awaitable_tuple);
      if (!said) co_await ws.async_close(websocket::close_code::going_away, awaitable_tuple);
      // The read loop ends when the page answers the close, or at the idle limit.
      co_return;
    } else {
      wait_forever(self->writer_wake_);
      co_await self->writer_wake_.async_wait(awaitable_tuple);
      continue;
    }
    // The bytes belong to the locals `text` and `snapshot`, which outlive the write, so
    // offer_snapshot() may replace snapshot_ meanwhile.
    net::const_buffer message = snapshot ? net::buffer(*snapshot) : net::buffer(std::as_const(text));
    auto [failure, size] = co_await ws.async_write(message, awaitable_tuple);
    if (failure) {
      self->close_now();
      co_return;
    }
  }
}

void page_socket::take_input(std::string_view text) {
  json message = json::parse(text.begin(), text.end(), nullptr, false);
  std::optional<std::uint64_t> seq;
  if (message.is_object()) {
    if (auto found = message.find("seq"); found != message.end()) {
      if (!found->is_number_unsigned()) return queue_answer(std::nullopt, "\"seq\" is a whole number");
      seq = found->get<std::uint64_t>();
      // decode_input_object refuses members it does not know, so "seq" has to be taken out first.
      message.erase(found);
    }
  }
  auto decoded = message.is_discarded() ? decoded_input{std::nullopt, "input is not JSON"} : decode_input_object(message);
  if (!decoded.event) return queue_answer(seq, decoded.error);
  ++in_flight_;
  std::weak_ptr<page_socket> weak = weak_from_this();
  // The callback only hands the result to the gate; the posted function then looks for the socket
  // through the weak pointer. A pending input therefore does not keep a closed page alive, and an
  // answer for a page that is gone is dropped.
  core_.post_input(std::move(*decoded.event),
                   [weak, gate = core_.gate, seq](const std::optional<std::string>& problem) {
                     gate->post([weak, seq, problem] {
                       if (auto socket = weak.lock()) socket->answered(seq, problem);
                     });
                   });
}

void page_socket::answered(std::optional<std::uint64_t> seq, const std::optional<std::string>& problem) {
  if (in_flight_ > 0) --in_flight_;
  reader_wake_.cancel();
  queue_answer(seq, problem);
}

void page_socket::queue_answer(std::optional<std::uint64_t> seq, const std::optional<std::string>& problem) {
  if (closed_) return;
  // Answers cannot be replaced by newer ones as snapshots are, so a page that lets 64 pile up is
  // cut off and the outbox stays bounded.
  if (outbox_.size() >= most_unread_answers) return close_now();
  json answer = {{"type", "answer"}, {"seq", seq ? json(*seq) : json(nullptr)}, {"ok", !problem}};
  if (problem) answer["error"] = *problem;
  outbox_.push_back(json_text(answer));
  writer_wake_.cancel();
}

}  // namespace front
