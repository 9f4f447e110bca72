// Frames of the engine against an empty frame, and the costs that must grow in a straight line:
// per due routine and per destroyed object. The machines that run this are shared and noisy, so
// the figures to watch are the ratios and the costs per item, not the times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace {

struct ticking : engine::component {
  int frames = 0;
  void update() override { ++frames; }
  // Due every frame: each step runs and waits for the next one.
  engine::routine every_frame() {
    for (;;) co_await engine::next_frame();
  }
  engine::routine sleeping() {
    for (;;) co_await engine::wait_seconds(1000);
  }
};

void empty_frame(benchmark::State& state) {
  engine::runtime rt;
  rt.register_scene(0, "empty", [] {});
  rt.start(0);
  for (auto _ : state) rt.frames(1);
}
BENCHMARK(empty_frame);

// A screen of 20 panels of 99 rows with labels, buttons and updating scripts.
void build_busy_screen(engine::runtime& rt) {
  rt.register_scene(0, "busy", [] {
    auto root = engine::game_object::create("root");
    for (int panel = 0; panel < 20; ++panel) {
      auto p = root->add_child("panel");
      for (int row = 0; row < 99; ++row) {
        auto r = p->add_child("row");
        r->add_component<engine::text>()->value = "行";
        if (row % 10 == 0) {
          r->add_component<engine::button>()->on_click.add_listener([] {});
          r->add_component<ticking>();
        }
      }
    }
  });
  rt.start(0);
  rt.frames(1);
}

// One frame of the busy screen with `range(0)` routines that all step in it, against a frame of
// the same screen without them timed in the same loop: the routines are started before the busy
// frame and stopped after it, both outside the timed parts. The cost per due routine beyond the
// bare frame (per_routine_ns) must stay flat from 100 to 10,000.
void due_routines(benchmark::State& state) {
  engine::runtime rt;
  build_busy_screen(rt);
  const auto hosts = rt.roots().front()->get_components_in_children<ticking>();
  const auto wanted = static_cast<std::size_t>(state.range(0));
  // Several frames on each side between two clock readings, so the clock's cost stays out.
  constexpr int rounds = 8;
  double busy = 0.0;
  double bare = 0.0;
  double routines = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t started = 0; started < wanted; ++started) {
      auto& host = hosts.at(started % hosts.size()).get();
      host.start_coroutine(host.every_frame());
    }
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    rt.frames(rounds);
    busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    routines = static_cast<double>(rt.routine_count());
    for (const auto& host : hosts) host.get().stop_all_coroutines();
    rt.frames(1);
    state.ResumeTiming();
    start = std::chrono::steady_clock::now();
    rt.frames(rounds);
    bare += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double frames = static_cast<double>(state.iterations()) * rounds;
  state.counters["routines"] = routines;
  state.counters["bare_frame_us"] = bare / frames * 1e6;
  state.counters["per_routine_ns"] = (busy - bare) / frames / static_cast<double>(wanted) * 1e9;
}
BENCHMARK(due_routines)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// A panel of 200 objects, each hosting a routine, destroyed at the end of a frame while
// `range(0)` other routines keep sleeping elsewhere: the panel's cost must not grow with them.
void destroy_panel(benchmark::State& state) {
  engine::runtime rt;
  build_busy_screen(rt);
  const auto hosts = rt.roots().front()->get_components_in_children<ticking>();
  for (int started = 0; started < state.range(0); ++started) {
    auto& host = hosts.at(static_cast<std::size_t>(started) % hosts.size()).get();
    host.start_coroutine(host.sleeping());
  }
  auto root = rt.roots().front();
  double with_destroy = 0.0;
  double without = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto panel = root->add_child("panel");
    for (int row = 0; row < 199; ++row) {
      auto script = panel->add_child("row")->add_component<ticking>();
      script->start_coroutine(script->sleeping());
    }
    rt.frames(1);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    rt.frames(1);
    auto middle = std::chrono::steady_clock::now();
    engine::destroy(panel);
    rt.frames(1);
    with_destroy += std::chrono::duration<double>(std::chrono::steady_clock::now() - middle).count();
    without += std::chrono::duration<double>(middle - start).count();
  }
  // The destroy's own share: a frame with it less the frame before it, per destroyed object.
  state.counters["other_routines"] = static_cast<double>(state.range(0));
  state.counters["per_object_ns"] = (with_destroy - without) / static_cast<double>(state.iterations()) / 200.0 * 1e9;
}
BENCHMARK(destroy_panel)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
