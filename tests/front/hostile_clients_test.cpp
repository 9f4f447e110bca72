// Hostile clients against the real page server: requests without or with a wrong token, a
// foreign Host or Origin, header blocks and bodies past the limits, connections that dribble or
// say nothing past their time, connections past the cap, and socket frames that break the
// protocol or the message limit. Each must get its refusal, and after every batch a page still
// loads and a press on it is answered.
//
// The server runs with its own limits made small, so that the waits end soon. A batch sends each
// kind of request once, all at the same time; LIFESIM_HOSTILE_REQUESTS asks for more requests
// (scripts/hostile N), and the test prints how many it sent and how many failed.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "front/frame_loop.hpp"
#include "front/snapshot.hpp"
#include "front/test_scene.hpp"
#include "front/web_server.hpp"
#include "page_client.hpp"

namespace {

using nlohmann::json;
using page_test::get_request;
using page_test::page_client;
using page_test::raw_connection;
using page_test::status_of;
using namespace std::chrono_literals;

// The server is built with this same token. Requests that should fail for another reason carry it,
// so that the token is not what gets them refused.
constexpr const char* token = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

// A WebSocket frame as a client sends it: `head` is the first byte (FIN, RSV bits, opcode); the
// length is the payload's unless `claimed` says otherwise; masked unless asked not to be.
std::string frame(std::uint8_t head, const std::string& payload, bool masked = true,
                  std::optional<std::uint64_t> claimed = std::nullopt) {
  std::string out(1, static_cast<char>(head));
  // `claimed` lets the header promise bytes that are never sent; the payload itself goes out as it
  // is.
  const std::uint64_t length = claimed.value_or(payload.size());
  const std::uint8_t mask_bit = masked ? 0x80 : 0x00;
  // A length below 126 fits in the second byte. Up to 65535 that byte holds 126 and two more bytes
  // follow; above that it holds 127 and eight follow, high byte first. A masked payload of 200
  // bytes gives 0xfe, 0x00, 0xc8.
  if (length < 126) {
    out += static_cast<char>(mask_bit | static_cast<std::uint8_t>(length));
  } else if (length < 65536) {
    out += static_cast<char>(mask_bit | 126);
    out += static_cast<char>((length >> 8) & 0xff);
    out += static_cast<char>(length & 0xff);
  } else {
    out += static_cast<char>(mask_bit | 127);
    // For the claim of 1 << 40 this writes 00 00 01 00 00 00 00 00.
    for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((length >> shift) & 0xff);
  }
  // The key travels in the frame and the server unmasks with what it reads there, so a fixed one
  // serves as well as a random one.
  const std::uint8_t key[4] = {0x5a, 0x17, 0xc3, 0x08};
  if (masked) out.append(reinterpret_cast<const char*>(key), 4);
  for (std::size_t i = 0; i < payload.size(); ++i) {
    // XOR with the key repeated every four bytes: a lone 'x', 0x78, goes out as 0x78 ^ 0x5a =
    // 0x22.
    out += masked ? static_cast<char>(static_cast<std::uint8_t>(payload[i]) ^ key[i % 4]) : payload[i];
  }
  return out;
}

// The outcome of one hostile request: empty when it got its refusal, else what went wrong.
using outcome = std::string;

// Runs the server and the frame loop in the test's own process, the loop on its own thread. Input
// from a page goes into the runtime through `post_input`, and each frame's end publishes a new
// snapshot to the server. The helpers return an `outcome` instead of using test assertions, so
// that client threads can hand their results back to be gathered in one place.
struct hostile_server : ::testing::Test {
  engine::runtime rt;
  std::unique_ptr<front::web_server> server;
  std::thread loop;
  int port = 0;
  front::server_limits limits;

  void SetUp() override {
    engine::log::set_echo(false);
    // A quit left over from an earlier test would end the frame loop as soon as it started.
    engine::app::reset_quit();
    front::register_test_scene(rt);
    rt.start(0);
    // Only the times and the number of seats are changed; the limits on bytes keep their defaults,
    // and the requests below are sized from them.
    limits.request_time = 600ms;
    limits.waiting_time = 300ms;
    limits.socket_idle = 800ms;
    limits.connections = 24;
    server = std::make_unique<front::web_server>(
        [this](engine::input_event event, engine::input_reply reply) { rt.post_input(std::move(event), std::move(reply)); },
        front::media_folders{LIFESIM_SOURCE_DIR "/content"}, token, "百世问道", limits);
    // Port 0 lets the system choose a free one. The result has to be stored before any request is
    // built, because `host()` puts it into the Host and Origin headers.
    port = server->bind("127.0.0.1", 0);
    rt.add_frame_end_listener([this] { server->publish(front::snapshot_text(rt)); });
    // Published once by hand, so that a page which connects before the first frame ends already
    // finds a snapshot.
    server->publish(front::snapshot_text(rt));
    server->start();
    // Started last, when the listener and the server are in place. From here on the runtime
    // belongs to this thread, and the test body reaches it only through the server.
    loop = std::thread([this] { front::run_frame_loop(rt); });
  }
  void TearDown() override {
    // The order matters: without the quit the join would never return, and the request may be
    // cleared only once the loop has ended. After the join no frame can publish any more, so the
    // server can be taken down.
    engine::app::quit();
    loop.join();
    engine::app::reset_quit();
    server->farewell(200ms);
    server->stop();
    engine::log::set_echo(true);
  }

  std::string host() const { return "127.0.0.1:" + std::to_string(port); }
  std::string with_token(const std::string& path) const { return path + "?token=" + token; }
  // `origin_header` is a whole header line with its line break, or empty to send no Origin at all.
  std::string upgrade(const std::string& origin_header) const {
    return "GET " + with_token("/socket") + " HTTP/1.1\r\nHost: " + host() + "\r\n" + origin_header +
           "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
  }

  outcome expect_status(const std::string& what, const std::string& request, int wanted) {
    const int got = status_of(port, request);
    return got == wanted ? "" : what + ": status " + std::to_string(got) + ", not " + std::to_string(wanted);
  }

  // A connection the server must close by itself once `send` has done its part.
  outcome expect_closed(const std::string& what, const std::function<void(raw_connection&)>& send) {
    // Four seconds are well past the server's longest time here, 800 ms, so a connection still
    // open by then was not going to be closed by those limits.
    raw_connection connection(port, 4s);
    send(connection);
    return connection.closed_by_server() ? "" : what + ": the server left it open";
  }

  // A socket opened as the page opens it, by hand, so that it can send what no page would.
  outcome socket_closed_after(const std::string& what, const std::string& bytes) {
    raw_connection connection(port, 4s);
    connection.send(upgrade("Origin: http://" + host() + "\r\n"));
    std::string head;
    char c = 0;
    // Reads byte by byte to stop right behind the blank line; a larger read could swallow the
    // start of what the server sends on the open socket.
    while (head.find("\r\n\r\n") == std::string::npos) {
      boost::system::error_code failure;
      if (connection.socket.read_some(boost::asio::buffer(&c, 1), failure) != 1) return what + ": no handshake";
      head += c;
    }
    if (!head.starts_with("HTTP/1.1 101")) return what + ": the socket did not open: " + head.substr(0, 20);
    // With no bytes to send the client just stays silent, and the closing has to come from the
    // server's idle time.
    if (!bytes.empty()) connection.send(bytes);
    return connection.closed_by_server() ? "" : what + ": the server kept the socket open";
  }

  // Every kind of hostile request once; each names what it is and checks its refusal.
  std::vector<std::function<outcome()>> batch() {
    // A local, so the functions capture by value: they run after `batch` has returned, when a
    // reference to it would dangle.
    const std::string served_origin = "Origin: http://" + host() + "\r\n";
    return {
        [=, this] { return expect_status("no token", get_request(port, "/"), 403); },
        [=, this] { return expect_status("wrong token", get_request(port, "/?token=0000"), 403); },
        [=, this] { return expect_status("a token one letter short", get_request(port, std::string("/?token=") + std::string(token).substr(1)), 403); },
        [=, this] { return expect_status("script without token", get_request(port, "/page.js"), 403); },
        [=, this] {
          // Token and port are right and only the host name is foreign, so the name alone must
          // bring the refusal.
          return expect_status("foreign Host",
                               "GET " + with_token("/") + " HTTP/1.1\r\nHost: evil.example:" + std::to_string(port) +
                                   "\r\nConnection: close\r\n\r\n",
                               403);
        },
        [=, this] { return expect_status("foreign Origin", upgrade("Origin: http://evil.example\r\n"), 403); },
        [=, this] { return expect_status("socket without Origin", upgrade(""), 403); },
        [=, this] {
          // The Origin is the served one here, which leaves the token as the only thing wrong.
          return expect_status("socket with a wrong token",
                               "GET /socket?token=nope HTTP/1.1\r\nHost: " + host() + "\r\n" + served_origin +
                                   "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n",
                               403);
        },
        [=, this] {
          // The filler's value alone is as long as the whole limit, so its name and the other
          // headers push the block past it.
          return expect_status("header block past the limit",
                               get_request(port, with_token("/"), "X-Filler: " + std::string(limits.header_bytes, 'h') + "\r\n"),
                               431);
        },
        [=, this] {
          // Only the length is announced and no body follows: the refusal must come from the
          // header, without waiting for the bytes.
          return expect_status("body announced past the limit",
                               "POST " + with_token("/") + " HTTP/1.1\r\nHost: " + host() + "\r\nContent-Length: " +
                                   std::to_string(limits.body_bytes + 1) + "\r\n\r\n",
                               413);
        },
        [=, this] {
          // A chunked body announces no total, so its size shows only as it arrives. The single
          // chunk is 0x8000 = 32768 bytes.
          return expect_status("a page request with a chunked body past the limit",
                               "GET " + with_token("/") + " HTTP/1.1\r\nHost: " + host() +
                                   "\r\nTransfer-Encoding: chunked\r\n\r\n" + "8000\r\n" + std::string(0x8000, 'b') +
                                   "\r\n0\r\n\r\n",
                               413);
        },
        [=, this] {
          // The same bytes as in the request before, but sent as a POST: here the method is what
          // gets refused, so the status is 405 and not 413.
          return expect_status("a chunked body that is not the page's to take",
                               "POST " + with_token("/") + " HTTP/1.1\r\nHost: " + host() +
                                   "\r\nTransfer-Encoding: chunked\r\n\r\n" + "8000\r\n" + std::string(0x8000, 'b') +
                                   "\r\n0\r\n\r\n",
                               405);
        },
        [=, this] { return expect_status("not HTTP", "\x16\x03\x01\x02\x01\r\n\r\n", 400); },
        [=, this] { return expect_closed("connects and says nothing", [](raw_connection&) {}); },
        [=, this] {
          // The blank line that ends a head never comes, so the server is left waiting for the
          // rest.
          return expect_closed("half a request head, then nothing",
                               [&](raw_connection& c) { c.send("GET " + with_token("/") + " HTTP/1.1\r\n"); });
        },
        [=, this] {
          return expect_closed("a request head dribbled slower than its time", [&](raw_connection& c) {
            c.send("GET " + with_token("/") + " HTTP/1.1\r\nHost: " + host() + "\r\n");
            // The dribble goes on for up to 3 × 600 = 1800 ms with a header line every 100 ms. No
            // single gap comes near the 600 ms, so a server that restarted its clock with each
            // piece would not close in that time.
            const auto deadline = std::chrono::steady_clock::now() + limits.request_time * 3;
            for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
              // A failed send means that the server has already closed, which is the wanted end.
              if (!c.send("X-Drip-" + std::to_string(i) + ": 1\r\n")) return;
              std::this_thread::sleep_for(limits.request_time / 6);
            }
          });
        },
        [=, this] { return socket_closed_after("a socket that never answers a ping", ""); },
        [=, this] { return socket_closed_after("an unmasked frame", frame(0x81, R"({"kind":"pointer"})", false)); },
        [=, this] { return socket_closed_after("reserved bits set", frame(0xc1, R"({"kind":"pointer"})")); },
        [=, this] { return socket_closed_after("a reserved opcode", frame(0x83, "x")); },
        [=, this] { return socket_closed_after("a continuation with nothing to continue", frame(0x80, "x")); },
        [=, this] { return socket_closed_after("a fragmented ping", frame(0x09, "x")); },
        [=, this] { return socket_closed_after("a ping past 125 bytes", frame(0x89, std::string(200, 'p'))); },
        [=, this] { return socket_closed_after("text that is not UTF-8", frame(0x81, "\xff\xfe\xfd")); },
        [=, this] {
          // The header claims 2^40 bytes and none follow, so the server has to refuse on the claim
          // alone.
          return socket_closed_after("a frame that claims a terabyte", frame(0x82, "", true, std::uint64_t{1} << 40));
        },
        [=, this] {
          // One byte past the limit, and all blanks, so the text is valid UTF-8 and only its size
          // is wrong.
          return socket_closed_after("a message past the limit", frame(0x81, std::string(limits.socket_message_bytes + 1, ' ')));
        },
        [=, this] {
          // The first piece is exactly at the limit and the second adds four bytes. Neither is too
          // long alone, so the server has to count across the pieces.
          return socket_closed_after("a message past the limit in pieces",
                                     frame(0x01, std::string(limits.socket_message_bytes, ' ')) + frame(0x80, "    "));
        },
        [=, this]() -> outcome {
          // Unlike the broken frames, this one is a sound message with bad content: it is answered
          // with an error on the open socket.
          page_client page(port, token);
          page.ws.write(boost::asio::buffer(std::string("{\"kind\":\"click\",\"id\":")));
          auto answer = page.read_until([](const json& m) { return m.value("type", "") == "answer"; });
          // The default of `true` makes an answer without `ok` count as wrong.
          if (answer.value("ok", true) || answer.value("error", "") != "input is not JSON") {
            return "a message that is not JSON: " + answer.dump();
          }
          return "";
        },
    };
  }

  // Opens page sockets until the server refuses one; it must refuse at its cap, answering 503.
  outcome connections_past_the_cap() {
    std::vector<std::unique_ptr<page_client>> open;
    // Tries one more than the cap, 25 for 24 seats. Each client stays in `open`, since destroying
    // it would give its seat back.
    for (std::size_t i = 0; i <= limits.connections; ++i) {
      try {
        open.push_back(std::make_unique<page_client>(port, token));
      } catch (const std::exception&) {
        break;
      }
    }
    if (open.size() > limits.connections) return "past the cap: " + std::to_string(open.size()) + " sockets opened";
    // Fewer than the cap is no failure, as connections from the batch may still hold seats; none
    // at all would mean that the cap was never put to the test.
    if (open.empty()) return "past the cap: not even one socket opened";
    // Asked while `open` still holds its sockets, so that the server is full when this request
    // arrives.
    const int status = status_of(port, get_request(port, with_token("/")));
    return status == 503 ? "" : "past the cap: status " + std::to_string(status) + ", not 503";
  }

  // A page loads, opens its socket and gets a press answered. Seats that the batch's connections
  // held may take a moment to come free, so a 503 is tried again within a short while.
  outcome the_page_still_works() {
    // One deadline for both loops: what the page load uses up is missing for the socket.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    int status = 0;
    while ((status = status_of(port, get_request(port, with_token("/")))) == 503 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
    if (status != 200) return "the page load after a batch: status " + std::to_string(status);
    for (;;) {
      try {
        page_client page(port, token);
        page.read();
        auto snapshot = page.read_until([](const json& m) { return m.value("type", "") == "snapshot"; })["snapshot"];
        std::uint64_t hold = 0;
        // A `std::function` because the visitor calls itself, which needs a name that it can
        // capture by reference.
        std::function<void(const json&)> visit = [&](const json& node) {
          if (node.at("name") == "hold_button" && hold == 0) hold = node.at("id");
          for (auto& child : node.at("children")) visit(child);
        };
        for (auto& root : snapshot.at("roots")) visit(root);
        auto pressed = page.ask({{"kind", "press"}, {"id", hold}}, 1);
        // Lets go of the button as well, so that it is not left held in the scene that the next
        // batch shares.
        auto released = page.ask({{"kind", "release"}, {"id", hold}}, 2);
        if (pressed.value("ok", false) && released.value("ok", false)) return "";
        return "the press after a batch: " + pressed.dump() + " " + released.dump();
      } catch (const std::exception& error) {
        // An exception, such as a socket refused for want of a seat, starts over with a new client
        // until the deadline. A wrong answer to the press is returned at once and not tried again.
        if (std::chrono::steady_clock::now() >= deadline) return std::string("the page's socket after a batch: ") + error.what();
        std::this_thread::sleep_for(10ms);
      }
    }
  }
};

std::size_t requests_asked(std::size_t batch_size) {
  if (const char* asked = std::getenv("LIFESIM_HOSTILE_REQUESTS")) {
    // `atoll` gives 0 for text that is no number, so that, zero and negative values all fall back
    // to the default.
    const long long n = std::atoll(asked);
    if (n > 0) return static_cast<std::size_t>(n);
  }
  return batch_size + 1;  // one batch and the cap
}

TEST_F(hostile_server, every_hostile_request_gets_its_refusal_and_the_page_works_after_each_batch) {
  const auto kinds = batch();
  const std::size_t wanted = requests_asked(kinds.size());
  std::size_t sent = 0;
  std::vector<std::string> failures;
  // With 28 kinds the default asks for 29: all 28 at once, then the cap. If 40 are asked for, a
  // second round sends the first 11 kinds and reaches 40, so the cap is not tried again.
  while (sent < wanted) {
    const std::size_t now = std::min(kinds.size(), wanted - sent);
    // Sized before the threads start, so each writes to its own element without a lock. The vector
    // may grow only after the joins, since growing can move the elements.
    std::vector<outcome> outcomes(now);
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < now; ++i) {
      // `i` is copied because the loop changes it while the threads run.
      clients.emplace_back([&, i] {
        // An exception that left the thread's function would end the whole process, so it is
        // turned into a failure here.
        try {
          outcomes.at(i) = kinds.at(i)();
        } catch (const std::exception& error) {
          outcomes.at(i) = std::string("a hostile client failed: ") + error.what();
        }
      });
    }
    for (auto& client : clients) client.join();
    sent += now;
    if (sent < wanted) {
      outcomes.push_back(connections_past_the_cap());
      ++sent;
    }
    // Not counted in `sent`: it is the check on the server, not one of the hostile requests.
    outcomes.push_back(the_page_still_works());
    for (auto& o : outcomes) {
      if (!o.empty()) failures.push_back(o);
    }
  }
  std::cout << "hostile requests: " << sent << ", failures: " << failures.size() << "\n";
  for (auto& f : failures) std::cout << "  " << f << "\n";
  EXPECT_TRUE(failures.empty());
}

}  // namespace
