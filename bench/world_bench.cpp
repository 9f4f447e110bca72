#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "world/content_pack.hpp"
#include "world/event_talk.hpp"
#include "world/item.hpp"
#include "world/json/json.hpp"

namespace {

struct bench_item {
  int id = 0;
  std::string name;
  int num = 0;
  float weight = 0.0f;
  std::vector<int> element_value;
};
LIFESIM_RECORD(bench_item, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(num), LIFESIM_FIELD(weight),
               LIFESIM_FIELD(element_value))

struct bench_character {
  int id = 0;
  std::string name;
  float gold_defense = 0.0f;
  std::vector<std::shared_ptr<bench_item>> bag;
};
LIFESIM_RECORD(bench_character, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(gold_defense),
               LIFESIM_FIELD(bag))

// About the size of a late-game world state: a few hundred characters with full bags.
std::vector<bench_character> crowded_world() {
  std::vector<bench_character> world(400);
  for (std::size_t i = 0; i < world.size(); ++i) {
    bench_character& someone = world.at(i);
    someone.id = static_cast<int>(i);
    someone.name = "云游散人" + std::to_string(i);
    someone.gold_defense = 0.1f * static_cast<float>(i % 7);
    for (int slot = 0; slot < 30; ++slot) {
      auto stack = std::make_shared<bench_item>();
      stack->id = slot;
      stack->name = "聚气丹";
      stack->num = slot * 3;
      stack->weight = 0.25f * static_cast<float>(slot);
      stack->element_value = {11, 23, 35};
      someone.bag.push_back(stack);
    }
  }
  return world;
}

void write_world(benchmark::State& state) {
  const auto world = crowded_world();
  for (auto _ : state) benchmark::DoNotOptimize(game::json::to_text(world));
}
BENCHMARK(write_world)->Unit(benchmark::kMillisecond);

void read_world(benchmark::State& state) {
  const std::string text = game::json::to_text(crowded_world());
  for (auto _ : state) benchmark::DoNotOptimize(game::json::from_text<std::vector<bench_character>>(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(read_world)->Unit(benchmark::kMillisecond);

}  // namespace

// A catalogue lookup against parsing the same asset by hand: the lookup keeps what it parsed and
// hands out copies, so after the first call it costs the copies and one comparison of the text.
namespace {

// The shipped content pack, read and installed for the rules as the persistent manager does.
struct live_manager {
  std::shared_ptr<game::content_pack> manager = std::make_shared<game::content_pack>();

  live_manager() {
    manager->load_assets(game::content_pack::text_folder());
    game::content::install(manager);
  }
  ~live_manager() { game::content::install({}); }
};

void catalogue_lookup(benchmark::State& state) {
  live_manager live;
  for (auto _ : state) benchmark::DoNotOptimize(game::item::get_item_list(game::item_type::lingbao));
}
BENCHMARK(catalogue_lookup)->Unit(benchmark::kMicrosecond);

void plain_parse(benchmark::State& state) {
  live_manager live;
  const std::string text = live.manager->lingbao_textasset;
  for (auto _ : state) benchmark::DoNotOptimize(game::json::from_text<std::vector<std::shared_ptr<game::item>>>(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(plain_parse)->Unit(benchmark::kMicrosecond);

void event_lookup(benchmark::State& state) {
  live_manager live;
  int id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::event_talk::get_event_data_by_id(id));
    id = (id + 37) % 600;
  }
}
BENCHMARK(event_lookup)->Unit(benchmark::kMicrosecond);

}  // namespace
