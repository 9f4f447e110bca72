#include "front/http_session.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "front/content_media.hpp"
#include "front/page_files.hpp"
#include "front/page_socket.hpp"

namespace front {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using request_head = http::request_header<>;
using response = http::response<http::string_body>;

constexpr auto awaitable_tuple = net::as_tuple(net::use_awaitable);

// The page's own files only, no inline script, and nothing sent to other sites: even if some text
// slipped past the escaping it could not run.
constexpr const char* content_policy =
    "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; media-src 'self'; "
    "connect-src 'self'; object-src 'none'; base-uri 'none'; frame-ancestors 'none'; form-action 'none'";

// What a refused or broken request may still read from the peer before the socket closes, so
// that the answer is not cut off by a reset.
constexpr std::size_t most_drained_bytes = 64 * 1024;
constexpr auto drain_time = std::chrono::milliseconds(1'000);

response answer(http::status status, std::string_view content_type, std::string body, bool keep_alive) {
  response out{status, 11};
  out.set(http::field::server, "lifesim");
  out.set(http::field::content_type, content_type);
  out.set(http::field::cache_control, "no-store");
  out.set("X-Content-Type-Options", "nosniff");
  out.set("Referrer-Policy", "no-referrer");
  out.set("Content-Security-Policy", content_policy);
  out.body() = std::move(body);
  out.prepare_payload();
  out.keep_alive(keep_alive);
  return out;
}

response plain(http::status status, std::string_view words, bool keep_alive) {
  return answer(status, "text/plain; charset=utf-8", std::string(words) + "\n", keep_alive);
}

// A page file with the run's token and the game's title written in.
response page(const server_core& core, std::string_view name, http::status status, bool keep_alive) {
  auto file = find_page_file(name);
  if (!file) return plain(http::status::internal_server_error, "the page is missing from this build", false);
  return answer(status, file->content_type, fill_page(file->body, core.rules.token, core.title), keep_alive);
}

// Why the request may not go on, as the answer that says so; nothing when it may.
std::optional<response> refusal(const server_core& core, const request_head& request) {
  auto hosts = request.equal_range(http::field::host);
  if (std::distance(hosts.first, hosts.second) != 1) {
    return plain(http::status::bad_request, "a request names its host once", false);
  }
  // The socket's check reads one Origin; a second one could say something else to another reader.
  if (request.count(http::field::origin) > 1) {
    return plain(http::status::bad_request, "a request names its origin at most once", false);
  }
  auto verdict = check_request(core.rules, hosts.first->value(), query_value(request.target(), "token"));
  if (verdict != access_verdict::allowed) return page(core, "refused.html", http::status::forbidden, false);
  if (request.method() != http::verb::get) return plain(http::status::method_not_allowed, "only GET is served", false);
  return std::nullopt;
}

response media(std::optional<media_file> file, bool keep_alive) {
  if (!file) return plain(http::status::not_found, "not found", keep_alive);
  return answer(http::status::ok, file->content_type, std::move(file->bytes), keep_alive);
}

response route(const server_core& core, const request_head& request, bool keep) {
  auto path = target_path(request.target());
  if (path == "/") return page(core, "index.html", http::status::ok, keep);
  constexpr std::string_view pictures = "/pictures/";
  constexpr std::string_view png = ".png";
  if (path.starts_with(pictures) && path.ends_with(png) && path.size() > pictures.size() + png.size()) {
    return media(find_picture(core.media, path.substr(pictures.size(), path.size() - pictures.size() - png.size())), keep);
  }
  constexpr std::string_view sounds = "/sounds/";
  if (path.starts_with(sounds)) return media(find_sound(core.media, path.substr(sounds.size())), keep);
  if (path.size() > 1 && path.find('/', 1) == std::string_view::npos) {
    if (auto file = find_page_file(path.substr(1)); file && file->name != "index.html" && file->name != "refused.html") {
      auto out = answer(http::status::ok, file->content_type, std::string(file->body), keep);
      // The tab asks for its icon again now and then; once is enough for a run.
      if (file->name.ends_with(".svg")) out.set(http::field::cache_control, "private, max-age=86400");
      return out;
    }
  }
  return plain(http::status::not_found, "not found", keep);
}

// Sends the answer, then closes: gently, reading (and dropping) what the peer still sends for a
// moment, so that the peer reads the answer instead of a reset.
net::awaitable<void> answer_and_close(beast::tcp_stream& stream, response out, const server_limits& limits) {
  out.keep_alive(false);
  stream.expires_after(limits.write_time);
  auto [written, size] = co_await http::async_write(stream, out, awaitable_tuple);
  beast::error_code ignored;
  if (!written) {
    stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream.expires_after(drain_time);
    std::array<char, 4096> sink{};
    for (std::size_t drained = 0; drained < most_drained_bytes;) {
      auto [failure, got] = co_await stream.async_read_some(net::buffer(sink), awaitable_tuple);
      if (failure) break;
      drained += got;
    }
  }
  stream.socket().close(ignored);
}

// Where a connection stands: on its seat of the waiting room until a request head shows the
// token, then among the connections of the page; given back when the connection ends.
class connection_place {
public:
  connection_place(server_core& core, std::uint64_t seat) : core_(core), seat_(seat) {}
  connection_place(const connection_place&) = delete;
  connection_place& operator=(const connection_place&) = delete;
  ~connection_place() {
    if (seat_) {
      core_.waiting.leave(*seat_);
    } else {
      --core_.connections;
    }
  }

  bool waiting() const { return seat_.has_value(); }
  // Moves the connection among the page's; false when those are all taken.
  bool admit() {
    if (!seat_) return true;
    if (core_.connections >= core_.limits.connections) return false;
    core_.waiting.leave(*seat_);
    seat_.reset();
    ++core_.connections;
    return true;
  }

private:
  server_core& core_;
  std::optional<std::uint64_t> seat_;
};

bool is_parse_error(const beast::error_code& failure) {
  return failure.category() == http::make_error_code(http::error::bad_target).category() &&
         failure != http::error::end_of_stream && failure != http::error::partial_message;
}

}  // namespace

net::awaitable<void> serve_http(server_core& core, std::shared_ptr<beast::tcp_stream> connection, std::uint64_t seat) {
  connection_place place(core, seat);
  try {
    beast::tcp_stream& stream = *connection;
    // Room for the header block and a little more: the parser stops at its limit first.
    beast::flat_buffer buffer(core.limits.header_bytes + 4096);
    for (;;) {
      http::request_parser<http::empty_body> parser;
      parser.header_limit(static_cast<std::uint32_t>(core.limits.header_bytes));
      parser.body_limit(core.limits.body_bytes);
      stream.expires_after(place.waiting() ? std::min(core.limits.request_time, core.limits.waiting_time)
                                           : core.limits.request_time);
      auto [failure, size] = co_await http::async_read_header(stream, buffer, parser, awaitable_tuple);
      if (failure == http::error::header_limit || failure == http::error::buffer_overflow) {
        co_await answer_and_close(stream, plain(http::status::request_header_fields_too_large, "headers too large", false), core.limits);
        co_return;
      }
      if (failure == http::error::body_limit) {
        co_await answer_and_close(stream, plain(http::status::payload_too_large, "body too large", false), core.limits);
        co_return;
      }
      if (is_parse_error(failure)) {
        co_await answer_and_close(stream, plain(http::status::bad_request, "bad request", false), core.limits);
        co_return;
      }
      if (failure) co_return;  // closed, reset or too slow: nobody to answer

      bool keep = parser.keep_alive();
      if (auto refused = refusal(core, parser.get())) {
        co_await answer_and_close(stream, std::move(*refused), core.limits);
        co_return;
      }
      if (!place.admit()) {
        co_await answer_and_close(stream, plain(http::status::service_unavailable, "too many connections", false), core.limits);
        co_return;
      }
      if (beast::websocket::is_upgrade(parser.get())) {
        auto origin = parser.get()[http::field::origin];
        if (target_path(parser.get().target()) != "/socket" || !allowed_origin(core.rules, origin)) {
          co_await answer_and_close(stream, page(core, "refused.html", http::status::forbidden, false), core.limits);
          co_return;
        }
        if (core.stopping) {
          co_await answer_and_close(stream, plain(http::status::service_unavailable, "the game has ended", false), core.limits);
          co_return;
        }
        auto page_socket_ = std::make_shared<page_socket>(core, std::move(stream));
        co_await page_socket_->run(parser.release());
        co_return;
      }
      auto out = route(core, parser.get(), keep);
      if (!parser.is_done()) {
        // No route takes a body; one within the limit is read and dropped, so the connection
        // can carry the next request.
        http::request_parser<http::string_body> with_body(std::move(parser));
        with_body.body_limit(core.limits.body_bytes);
        auto [body_failure, body_size] = co_await http::async_read(stream, buffer, with_body, awaitable_tuple);
        if (body_failure == http::error::body_limit) {
          co_await answer_and_close(stream, plain(http::status::payload_too_large, "body too large", false), core.limits);
          co_return;
        }
        if (body_failure) co_return;
      }
      stream.expires_after(core.limits.write_time);
      auto [written, written_size] = co_await http::async_write(stream, out, awaitable_tuple);
      if (written) co_return;
      if (!keep) {
        beast::error_code ignored;
        stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
        co_return;
      }
    }
  } catch (const std::exception&) {
    // A connection's fault ends that connection only.
  }
}

}  // namespace front
