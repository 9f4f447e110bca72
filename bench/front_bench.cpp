#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <string>

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "engine/app.hpp"
#include "engine/log.hpp"
#include "front/frame_loop.hpp"
#include "front/snapshot.hpp"
#include "front/test_scene.hpp"
#include "front/web_server.hpp"
#include "tests/front/page_client.hpp"

namespace {

using engine::game_object;

// A screen the size of a busy game panel: rows of a picture, a rich-text label and a button, with
// hidden objects beside them that the snapshot must skip. `shown` counts the objects drawn.
void build_screen(engine::runtime& rt, int shown) {
  rt.register_scene(0, "bench", [shown] {
    if (shown == 0) return;
    auto canvas = game_object::create("canvas");
    canvas->add_component<engine::layout>();
    int made = 1;
    for (int row = 0; made < shown; ++row) {
      auto line = canvas->add_child("row");
      ++made;
      line->add_component<engine::layout>()->arrange = engine::layout::kind::row;
      for (int cell = 0; cell < 4 && made < shown; ++cell, ++made) {
        auto item = line->add_child("item");
        item->add_component<engine::image>()->sprite = "frame";
        auto label = item->add_component<engine::text>();
        label->value = "<color=#a03020>第" + std::to_string(row) + "行</color> <b>灵石</b> x" + std::to_string(cell);
        if (cell == 0) item->add_component<engine::button>();
      }
      line->add_child("hidden")->set_active(false);
    }
  });
  rt.start(0);
}

// The work after every frame: the snapshot of the shown tree as the text that is sent.
void snapshot_text(benchmark::State& state) {
  engine::runtime rt;
  build_screen(rt, static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = front::snapshot_text(rt);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["objects"] = static_cast<double>(state.range(0));
  state.counters["snapshot_bytes"] = static_cast<double>(bytes);
}

// The share-th percentile of the times, in microseconds.
double percentile_us(std::vector<double> seconds, double share) {
  if (seconds.empty()) return 0.0;
  std::sort(seconds.begin(), seconds.end());
  return seconds.at(static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1))) * 1e6;
}

constexpr const char* bench_token = "00112233445566778899aabbccddeeff";

namespace net = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

// A loopback WebSocket that answers each message at once with `reply`: the floor under a page
// update, with nothing of the game between the two.
struct echo_server {
  net::io_context io;
  tcp::acceptor acceptor{io, {net::ip::make_address("127.0.0.1"), 0}};
  std::string reply;
  std::thread thread;

  explicit echo_server(std::string answer) : reply(std::move(answer)) {
    thread = std::thread([this] {
      websocket::stream<tcp::socket> ws(acceptor.accept());
      ws.next_layer().set_option(tcp::no_delay(true));
      ws.accept();
      boost::beast::flat_buffer buffer;
      boost::system::error_code failure;
      for (;;) {
        ws.read(buffer, failure);
        if (failure) break;
        buffer.clear();
        ws.write(net::buffer(reply), failure);
        if (failure) break;
      }
    });
  }
  ~echo_server() { thread.join(); }
  echo_server(const echo_server&) = delete;
  echo_server& operator=(const echo_server&) = delete;
  unsigned short port() const { return acceptor.local_endpoint().port(); }
};

// The client side of the echo.
struct echo_client {
  net::io_context io;
  websocket::stream<tcp::socket> ws{io};
  boost::beast::flat_buffer buffer;

  explicit echo_client(unsigned short port) {
    ws.next_layer().connect({net::ip::make_address("127.0.0.1"), port});
    ws.next_layer().set_option(tcp::no_delay(true));
    ws.handshake("127.0.0.1", "/");
  }
  ~echo_client() {
    boost::system::error_code ignored;
    ws.close(websocket::close_code::normal, ignored);
  }
  echo_client(const echo_client&) = delete;
  echo_client& operator=(const echo_client&) = delete;
  // One message there and its answer back, in seconds.
  double round_trip() {
    const auto sent = std::chrono::steady_clock::now();
    ws.write(net::buffer(std::string(R"({"seq":1,"kind":"click","id":12})")));
    ws.read(buffer);
    buffer.clear();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
  }
};

// A page update as a player feels it: a click sent on the page's socket until the changed
// snapshot is back, through the real server and the real-time frame loop; and in the same loop,
// turn about with it, a loopback WebSocket echo answered with a message of the snapshot's size.
// What lies between the two is the game's own work, not waiting: the goal is a p99 within 2 ms
// of the echo's (p99_gap_us).
void page_update(benchmark::State& state) {
  engine::log::set_echo(false);
  engine::app::reset_quit();
  engine::runtime rt;
  front::register_test_scene(rt);
  rt.start(0);
  front::web_server server(
      [&rt](engine::input_event event, engine::input_reply reply) { rt.post_input(std::move(event), std::move(reply)); },
      {LIFESIM_CONTENT_FOR_BENCH}, bench_token, "bench");
  int port = server.bind("127.0.0.1", 0);
  rt.add_frame_end_listener([&] { server.publish(front::snapshot_text(rt)); });
  server.publish(front::snapshot_text(rt));
  server.start();
  std::thread loop([&] { front::run_frame_loop(rt); });
  {
    page_test::page_client page(port, bench_token);
    page.read();
    auto first = page.read();
    const std::size_t snapshot_bytes = first.dump().size();
    echo_server echo(std::string(snapshot_bytes, 'x'));
    echo_client floor(echo.port());
    std::uint64_t greet = 0;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
      if (node.at("name") == "greet_button") greet = node.at("id");
      for (auto& child : node.at("children")) find(child);
    };
    for (auto& root : first["snapshot"]["roots"]) find(root);
    std::uint64_t version = first["version"];
    std::uint64_t seq = 0;
    std::vector<double> updates;
    std::vector<double> echoes;
    for (auto _ : state) {
      auto sent = std::chrono::steady_clock::now();
      page.send({{"seq", ++seq}, {"kind", "click"}, {"id", greet}});
      auto changed = page.read_until([&](const nlohmann::json& m) { return m["type"] == "snapshot" && m["version"] > version; });
      version = changed["version"];
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
      const double echoed = floor.round_trip();
      state.SetIterationTime(took);
      updates.push_back(took);
      echoes.push_back(echoed);
    }
    state.counters["p50_us"] = percentile_us(updates, 0.50);
    state.counters["p99_us"] = percentile_us(updates, 0.99);
    state.counters["echo_p50_us"] = percentile_us(echoes, 0.50);
    state.counters["echo_p99_us"] = percentile_us(echoes, 0.99);
    state.counters["p99_gap_us"] = percentile_us(updates, 0.99) - percentile_us(echoes, 0.99);
    state.counters["snapshot_bytes"] = static_cast<double>(snapshot_bytes);
  }
  engine::app::quit();
  loop.join();
  engine::app::reset_quit();
  server.stop();
}

}  // namespace

// An empty tree gives the fixed cost; the ratio of the two is the cost of a full screen.
BENCHMARK(snapshot_text)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);
// 1,000 clicks, each followed by an echo of the same size.
BENCHMARK(page_update)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
