#include <benchmark/benchmark.h>

#include <string>

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "front/snapshot.hpp"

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

}  // namespace

// An empty tree gives the fixed cost; the ratio of the two is the cost of a full screen.
BENCHMARK(snapshot_text)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);
