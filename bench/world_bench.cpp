// The JSON layer on the world state of a new life made through the game's own start, and the
// content check of every start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/real_life.hpp"
#include "world/content_check.hpp"
#include "world/json/json.hpp"

namespace {

void write_world_state(benchmark::State& state) {
  const game::special_value sp = bench_life::new_life_world();
  bench_life::live_pack live;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = game::json::to_text(sp);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(write_world_state)->Unit(benchmark::kMillisecond);

void read_world_state(benchmark::State& state) {
  const game::special_value sp = bench_life::new_life_world();
  bench_life::live_pack live;
  const std::string text = game::json::to_text(sp);
  for (auto _ : state) benchmark::DoNotOptimize(game::json::from_text<game::special_value>(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(read_world_state)->Unit(benchmark::kMillisecond);

// The check that every start of the game runs over the whole pack.
void content_check(benchmark::State& state) {
  bench_life::live_pack live;
  for (auto _ : state) benchmark::DoNotOptimize(game::check_content(*live.pack));
}
BENCHMARK(content_check)->Unit(benchmark::kMillisecond);

}  // namespace
