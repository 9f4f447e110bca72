// One frame of a busy scene against one frame of an empty scene: the ratio of the two lines is
// what to watch, since the machines that run this are shared and noisy.
#include <benchmark/benchmark.h>

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace {

struct ticking : engine::component {
  int frames = 0;
  void update() override { ++frames; }
  engine::routine waits() {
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

void busy_frame(benchmark::State& state) {
  engine::runtime rt;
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
  int started = 0;
  auto root = rt.roots().front();
  for (auto& t : root->get_components_in_children<ticking>()) {
    if (started++ < 100) t->start_coroutine(t->waits());
  }
  for (auto _ : state) rt.frames(1);
  state.counters["routines"] = static_cast<double>(rt.routine_count());
}
BENCHMARK(busy_frame);

}  // namespace
