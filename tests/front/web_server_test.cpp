/*
 * Runs the web server on a loopback port and talks to it as a page does, over HTTP and WebSocket.
 * In served_game a loop thread runs the frames and publishes a snapshot at each frame's end, which
 * the server sends to the pages; an input travels back through rt.post_input, and its reply
 * returns to the page that asked. A page first receives a hello and then the whole snapshot, hence
 * the two reads that open many tests. Once the loop runs, the runtime belongs to its thread until
 * stop_loop has joined it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "front/frame_loop.hpp"
#include "front/headless_driver.hpp"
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

constexpr const char* token = "00112233445566778899aabbccddeeff";

// Resident memory of this process in KiB, from Linux's status file, or 0 if the line is not found.
// Server and test share one process, so what the server keeps is counted; stoul skips the blanks
// before the number and stops at the unit after it.
std::size_t resident_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6));
  }
  return 0;
}

// The controls test scene served on a free loopback port, its frames running in real time on a
// loop thread as in the program; the test talks to it only through sockets.
struct served_game : ::testing::Test {
  // Declared before the server and so destroyed after it, since the server's input callback
  // reaches rt through this fixture.
  engine::runtime rt;
  std::unique_ptr<front::web_server> server;
  std::thread loop;
  int port = 0;

  // Called while SetUp builds the server, so an override takes effect only through what it returns
  // then.
  virtual front::server_limits limits() const { return {}; }
  // What a fixture changes in the scene before its frames run.
  virtual void prepare_scene() {}

  void SetUp() override {
    engine::log::set_echo(false);
    engine::app::reset_quit();
    front::register_test_scene(rt);
    // The start comes before prepare_scene, which needs the scene's objects to be there, and both
    // come before the loop thread, after which this thread may no longer change them.
    rt.start(0);
    prepare_scene();
    server = std::make_unique<front::web_server>(
        [this](engine::input_event event, engine::input_reply reply) { rt.post_input(std::move(event), std::move(reply)); },
        front::media_folders{LIFESIM_SOURCE_DIR "/content"}, token, "百世问道", limits());
    // Port 0 lets the system pick a free port, and bind returns the one it got.
    port = server->bind("127.0.0.1", 0);
    rt.add_frame_end_listener([this] { server->publish(front::snapshot_text(rt)); });
    // Published once by hand, so that a page has a snapshot to receive even before the first frame
    // has ended.
    server->publish(front::snapshot_text(rt));
    server->start();
    loop = std::thread([this] { front::run_frame_loop(rt); });
  }
  // The frames end first, so no snapshot is published while the pages are told of the end and the
  // server stops. If the test has already called stop_loop, the call here returns at once.
  void TearDown() override {
    stop_loop();
    server->farewell(std::chrono::milliseconds(200));
    server->stop();
    engine::log::set_echo(true);
  }
  // The quit request belongs to the whole process, not to this runtime. It is taken back only
  // after the join, because the loop could miss it otherwise, and it must not stay set for the
  // next test's loop.
  void stop_loop() {
    if (!loop.joinable()) return;
    engine::app::quit();
    loop.join();
    engine::app::reset_quit();
  }

  // Gives the first object of that name, depth first, or 0 if there is none; the walk goes on
  // after a match, but found is then no longer changed.
  std::uint64_t id_of(const json& snapshot, const std::string& name) {
    std::uint64_t found = 0;
    std::function<void(const json&)> visit = [&](const json& node) {
      if (node.at("name") == name && found == 0) found = node.at("id");
      for (auto& child : node.at("children")) visit(child);
    };
    for (auto& root : snapshot.at("roots")) visit(root);
    return found;
  }
  // A page opens and clicks: the answer comes in well under the few seconds allowed here (a
  // check that the game is not held up, not a measure of speed; that is the benchmark's).
  void a_fresh_page_gets_its_click_answered() {
    page_client page(port, token);
    page.read();
    auto greet = id_of(page.read()["snapshot"], "greet_button");
    auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(page.ask({{"kind", "click"}, {"id", greet}}, 1)["ok"], true);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(3));
  }
  // Searches the whole message as text, so the words may stand in any object. dump() leaves
  // Chinese characters unescaped, which lets them be found, but words divided between two runs
  // would not match.
  static bool shows(const json& message, const std::string& words) {
    return message.value("type", "") == "snapshot" && message.dump().find(words) != std::string::npos;
  }
};

TEST_F(served_game, refuses_what_has_no_token_a_foreign_or_a_second_host_or_origin_and_serves_the_page) {
  auto host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
  auto origin = "Origin: http://127.0.0.1:" + std::to_string(port) + "\r\n";
  // Ends with the empty line that closes the headers, so it has to come last in a request.
  std::string upgrade = "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
  // A missing or wrong token and a foreign host give 403. A missing or repeated Host and a
  // repeated Origin give 400, even if both lines say the same. The 413 row sends no body, so the
  // declared length alone has to bring the refusal.
  struct case_ {
    std::string request;
    int status;
  } cases[] = {
      {get_request(port, "/"), 403},
      {get_request(port, "/?token=wrong"), 403},
      {get_request(port, "/page.js"), 403},
      {"GET /?token=" + std::string(token) + " HTTP/1.1\r\nHost: evil.example:" + std::to_string(port) + "\r\n\r\n", 403},
      {"GET /?token=" + std::string(token) + " HTTP/1.1\r\n" + host + host + "\r\n", 400},
      {"GET /socket?token=" + std::string(token) + " HTTP/1.1\r\n" + host + origin + "Origin: http://evil.example\r\n" +
           upgrade, 400},
      {"GET /socket?token=" + std::string(token) + " HTTP/1.1\r\n" + host + origin + origin + upgrade, 400},
      {"GET /?token=" + std::string(token) + " HTTP/1.1\r\n\r\n", 400},
      {"POST /?token=" + std::string(token) + " HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\n{}", 405},
      {"POST /?token=" + std::string(token) + " HTTP/1.1\r\n" + host + "Content-Length: 100000\r\n\r\n", 413},
      {get_request(port, std::string("/pictures/..%2Fsettings.png?token=") + token), 404},
      {get_request(port, std::string("/sounds/thunder?token=") + token), 404},
      {get_request(port, std::string("/?token=") + token), 200},
      {get_request(port, std::string("/favicon.svg?token=") + token), 200},
      {get_request(port, std::string("/sounds/tap?token=") + token), 200},
  };
  for (auto& c : cases) EXPECT_EQ(status_of(port, c.request), c.status) << c.request;

  raw_connection page(port);
  page.send(get_request(port, std::string("/?token=") + token));
  auto answer = page.read_all();
  EXPECT_NE(answer.find("<title>百世问道</title>"), std::string::npos);
  // The page has to pass the token on in the address of its script, since /page.js without it is
  // answered 403, as in the table above.
  EXPECT_NE(answer.find(std::string("/page.js?token=") + token), std::string::npos);
  EXPECT_NE(answer.find("Content-Security-Policy: default-src 'self'; script-src 'self'"), std::string::npos);
  raw_connection refused(port);
  refused.send(get_request(port, "/"));
  auto refusal = refused.read_all();
  EXPECT_NE(refusal.find("请打开游戏启动时在终端里打印的那个地址"), std::string::npos);
  // Whoever gets this answer has not shown the token, so the answer must not contain it.
  EXPECT_EQ(refusal.find(token), std::string::npos);
}

TEST_F(served_game, the_socket_opens_only_with_the_token_from_the_served_origin) {
  // The client's handshake throws when the server declines it, so an exception here means that the
  // page was not let in. In the third case the origin has the right host and only its port
  // differs.
  EXPECT_ANY_THROW(page_client(port, "wrong"));
  EXPECT_ANY_THROW(page_client(port, token, "http://evil.example:" + std::to_string(port)));
  EXPECT_ANY_THROW(page_client(port, token, "http://127.0.0.1:1"));
  page_client page(port, token);
  auto hello = page.read();
  EXPECT_EQ(hello["type"], "hello");
  EXPECT_EQ(hello["sounds"], json::array({"tap"}));
  EXPECT_EQ(page.read()["type"], "snapshot");
}

TEST_F(served_game, a_click_on_the_socket_is_answered_and_pushes_the_changed_snapshot_to_every_page) {
  page_client first(port, token);
  page_client second(port, token);
  first.read();
  auto snapshot = first.read()["snapshot"];
  // This page never sends anything, so the count it sees later can only have been pushed to it.
  second.read_until([](const json& m) { return m["type"] == "snapshot"; });
  auto greet = id_of(snapshot, "greet_button");
  // Compares the whole message, so an answer that is ok must carry no error field.
  EXPECT_EQ(first.ask({{"kind", "click"}, {"id", greet}}, 1), json({{"type", "answer"}, {"seq", 1}, {"ok", true}}));
  first.read_until([](const json& m) { return shows(m, "问候了 1 次"); });
  second.read_until([](const json& m) { return shows(m, "问候了 1 次"); });

  // A page that reconnects gets the whole snapshot at once.
  page_client again(port, token);
  again.read();
  EXPECT_TRUE(shows(again.read(), "问候了 1 次"));
}

// One input check serves both front-ends: the socket answers with the words the driver gives.
TEST_F(served_game, a_missing_covered_or_mistyped_input_gets_the_drivers_words) {
  page_client page(port, token);
  page.read();
  auto snapshot = page.read()["snapshot"];
  auto popup_open = id_of(snapshot, "popup_open_button");
  // The popup is what covers tip_button, so it has to be open before the inputs below are sent.
  ASSERT_EQ(page.ask({{"kind", "click"}, {"id", popup_open}}, 1)["ok"], true);
  page.read_until([](const json& m) { return shows(m, "弹窗已开"); });
  auto tip = id_of(snapshot, "tip_button");
  auto slider = id_of(snapshot, "volume_slider");
  // An id taken to belong to no object, a button under the popup, a slider value that is refused,
  // and a toggle sent to a slider. The first three are repeated as commands further down and are
  // matched by index, so both lists must keep the same order.
  std::vector<json> inputs = {{{"kind", "click"}, {"id", 999999}},
                              {{"kind", "click"}, {"id", tip}},
                              {{"kind", "slide"}, {"id", slider}, {"value", 3}},
                              {{"kind", "toggle"}, {"id", slider}, {"value", "on"}}};
  std::vector<std::string> socket_errors;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // The numbers start at 10, clear of the 1 used for the popup, so ask cannot take an earlier
    // answer for this one.
    auto answer = page.ask(inputs[i], 10 + i);
    EXPECT_EQ(answer["ok"], false) << inputs[i];
    socket_errors.push_back(answer.value("error", ""));
  }
  EXPECT_NE(socket_errors[1].find("covered by a panel"), std::string::npos);

  // The driver uses the runtime from this thread, so the loop thread has to be gone first. The
  // popup stays open in rt, and the second command meets the same cover as the page did.
  stop_loop();
  front::headless_driver driver(rt);
  std::vector<json> commands = {{{"cmd", "click"}, {"id", 999999}},
                                {{"cmd", "click"}, {"id", tip}},
                                {{"cmd", "set"}, {"id", slider}, {"value", 3}}};
  for (std::size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(driver.answer(commands[i].dump())["error"], socket_errors[i]) << commands[i];
  }
}

struct failing_listener_game : served_game {
  void prepare_scene() override {
    rt.walk_all([](const engine::game_object& node) {
      if (node.name == "greet_button") {
        // The test looks for this text in the answer's error, so the two have to be changed
        // together.
        node.get_component<engine::button>()->on_click.add_listener([] { throw std::runtime_error("墨迹未干"); });
      }
      return engine::game_object::walk_step::go_on;
    });
  }
};

TEST_F(failing_listener_game, a_click_whose_listener_throws_is_answered_not_ok_with_the_failure) {
  page_client page(port, token);
  page.read();
  auto greet = id_of(page.read()["snapshot"], "greet_button");
  auto answer = page.ask({{"kind", "click"}, {"id", greet}}, 1);
  EXPECT_EQ(answer["ok"], false);
  EXPECT_NE(answer.value("error", "").find("墨迹未干"), std::string::npos) << answer;
}

struct limited_game : served_game {
  front::server_limits limits() const override {
    front::server_limits tight;
    // One second lies well inside the 8 seconds or so (40 lines, 200 ms apart) for which the slow
    // sender below would go on, so the server's deadline comes first.
    tight.request_time = std::chrono::milliseconds(1'000);
    return tight;
  }
};

TEST_F(limited_game, ten_thousand_header_lines_are_cut_off_at_the_limit_with_memory_flat) {
  auto before = resident_kib();
  raw_connection flood(port);
  // No empty line follows, so the headers never end and the server has to decide while they are
  // still coming in.
  flood.send("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n");
  // Ten thousand lines of 2 KB: a server that kept them would grow by 20 MB, far past the margin
  // that the sanitizers' own bookkeeping needs.
  std::string line = "X-Filler: " + std::string(2'000, 'a') + "\r\n";
  // Sending fails once the server has closed the connection, so the loop normally ends long before
  // ten thousand; the count is only a bound.
  int sent = 0;
  while (sent < 10'000 && flood.send(line)) ++sent;
  auto answer = flood.read_all();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 431")) << answer.substr(0, 40);
  // The margin is 8 MiB, less than half of what the lines add up to.
  EXPECT_LT(resident_kib(), before + 8 * 1024) << "KiB before: " << before;
}

TEST_F(limited_game, a_slow_sender_is_dropped_at_its_deadline_while_a_click_is_answered) {
  // The wait is longer than the request limit of one second, because closed_by_server also returns
  // false when the wait runs out.
  raw_connection slow(port, std::chrono::seconds(10));
  std::atomic<bool> dropped{false};
  // Something arrives every 200 ms but the request is never completed, so a limit on silence would
  // not end it; only a limit on the whole request does.
  std::thread dribble([&] {
    slow.send("GET /?token=" + std::string(token) + " HTTP/1.1\r\n");
    for (int i = 0; i < 40 && !dropped; ++i) {
      if (!slow.send("X-Slow-" + std::to_string(i) + ": 1\r\n")) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  a_fresh_page_gets_its_click_answered();
  // Setting the flag stops the sending thread, so the join is short. If the server never closes,
  // the flag stays false and the thread still ends after its 40 lines.
  dropped = slow.closed_by_server();
  dribble.join();
  EXPECT_TRUE(dropped);
}

TEST_F(served_game, forty_open_sockets_and_connections_do_not_hold_up_input) {
  // The two lists keep every client alive to the end of the test, since destroying one would close
  // its socket.
  std::vector<std::unique_ptr<raw_connection>> idle;
  std::vector<std::unique_ptr<page_client>> pages;
  for (int i = 0; i < 40; ++i) {
    idle.push_back(std::make_unique<raw_connection>(port));
    // Only the request line is sent, so the server is left waiting for the rest of the headers.
    idle.back()->send("GET /?token=" + std::string(token) + " HTTP/1.1\r\n");
    pages.push_back(std::make_unique<page_client>(port, token));  // opened, never read
  }
  a_fresh_page_gets_its_click_answered();
}

// Sockets that connect and never send a request hold no seat the page needs: the page loads and
// opens its socket while they wait, and each of them is closed soon after.
TEST_F(served_game, ninety_six_silent_sockets_do_not_keep_the_page_out) {
  std::vector<std::unique_ptr<raw_connection>> silent;
  for (int i = 0; i < 96; ++i) silent.push_back(std::make_unique<raw_connection>(port));
  EXPECT_EQ(status_of(port, get_request(port, std::string("/?token=") + token)), 200);
  EXPECT_EQ(status_of(port, get_request(port, std::string("/sounds/tap?token=") + token)), 200);
  a_fresh_page_gets_its_click_answered();
  // Counted after the page has been served, so the sockets may be closed at any time up to then or
  // within each one's own wait. closed_by_server also reads a close that happened earlier.
  int closed = 0;
  for (auto& connection : silent) closed += connection->closed_by_server() ? 1 : 0;
  EXPECT_EQ(closed, 96);
}

struct crowded_game : served_game {
  front::server_limits limits() const override {
    front::server_limits few;
    few.connections = 2;
    return few;
  }
};

// The connections that showed the token have their cap; one past it is told so, not left hanging.
TEST_F(crowded_game, a_connection_past_the_pages_cap_is_answered_503) {
  // The two open pages take both places, so the request below is refused for want of room although
  // its token is right.
  page_client first(port, token);
  page_client second(port, token);
  first.read();
  second.read();
  EXPECT_EQ(status_of(port, get_request(port, std::string("/?token=") + token)), 503);
}

TEST_F(served_game, a_second_server_on_the_port_fails_with_why_and_the_first_serves_on) {
  front::web_server second([](engine::input_event, engine::input_reply) {}, {LIFESIM_SOURCE_DIR "/content"}, token, "x");
  try {
    // The fixture's server holds this port already. The second server is never started, so its
    // empty input callback is enough.
    second.bind("127.0.0.1", port);
    FAIL() << "the second server bound a port in use";
  } catch (const front::listen_error& e) {
    // The message has to name the port, the cause and the --port option, so a new wording must
    // keep all three.
    std::string why = e.what();
    EXPECT_NE(why.find("port " + std::to_string(port)), std::string::npos) << why;
    EXPECT_NE(why.find("already in use"), std::string::npos) << why;
    EXPECT_NE(why.find("--port"), std::string::npos) << why;
  }
  EXPECT_EQ(status_of(port, get_request(port, std::string("/?token=") + token)), 200);
}

TEST_F(served_game, when_the_game_ends_each_page_is_told_and_its_socket_closes) {
  page_client page(port, token);
  page.read();
  // With the loop ended, no further snapshot is published behind the quit message.
  stop_loop();
  server->farewell();
  // Snapshots already on their way may arrive before the quit message and are passed over.
  page.read_until([](const json& m) { return m["type"] == "quit"; });
  boost::beast::flat_buffer rest;
  boost::system::error_code failure;
  // Given an error code, read reports the end instead of throwing. The value closed stands for a
  // proper WebSocket close, which a connection that was merely dropped would not give.
  page.ws.read(rest, failure);
  EXPECT_EQ(failure, boost::beast::websocket::error::closed);
  EXPECT_ANY_THROW(page_client(port, token));  // no new page after the end
}

// A page that does not read falls behind by whole snapshots: it is sent the newest once it reads
// again, never every one it missed, and the game publishes on without waiting for it.
TEST(page_server, a_page_that_does_not_read_gets_the_newest_snapshot_not_a_backlog) {
  front::web_server server([](engine::input_event, engine::input_reply) {}, {LIFESIM_SOURCE_DIR "/content"}, token, "x");
  int port = server.bind("127.0.0.1", 0);
  // This text becomes version 1, so the one with n gets version n + 1 and the last, n = 300, gets
  // 301.
  server.publish(R"({"n":0})");
  server.start();
  page_client page(port, token);
  page.read();
  page.read();
  constexpr int versions = 300;
  // 300 texts of 64 KiB come to almost 19 MiB, meant to be far more than the connection can hold
  // while the page is not reading.
  std::string padding(64 * 1024, 'x');
  for (int n = 1; n <= versions; ++n) server.publish(R"({"n":)" + std::to_string(n) + R"(,"pad":")" + padding + "\"}");
  int received = 0;
  auto last = page.read_until([&](const json& m) {
    ++received;
    return m["snapshot"]["n"] == versions;
  });
  EXPECT_EQ(last["version"], versions + 1);
  // A server that sent every text would bring exactly 300 messages here, as the hello and version
  // 1 were read before the count began.
  EXPECT_LT(received, versions);
  server.stop();
}

}  // namespace
