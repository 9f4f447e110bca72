#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/settings.hpp"
#include "persistence/base_save.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"

namespace {

using seconds = std::chrono::duration<double>;

// A private data folder and a cipher key of the benchmark's own, gone when the run ends.
struct bench_folder {
  bench_folder() : root(std::filesystem::temp_directory_path() / "lifesim-persistence-bench") {
    std::filesystem::remove_all(root);
    engine::app::set_persistent_data_path(root);
    engine::settings::set("KEY_64", "bench-k1");
    engine::settings::set("IV_64", "bench-k1");
  }
  ~bench_folder() { std::filesystem::remove_all(root); }

  std::filesystem::path root;
};

// A meta record late in an installation: long handbooks, many tutorials, every rebirth level.
game::player_data seasoned_player() {
  game::player_data p;
  p.soul_fragment = 8500;
  p.player_name = "云中鹤";
  for (int id = 0; id < 120; ++id) p.combo_handbook_data.push_back(id);
  for (int id = 0; id < 60; ++id) p.achievement_handbook_data.push_back(id);
  for (int id = 0; id < 40; ++id) p.end_data.push_back(id * 25);
  for (int id = 0; id < 30; ++id) p.course_data.push_back(id);
  for (int id = 0; id < 12; ++id) p.rebirth_level.emplace(id, id % 5);
  return p;
}

// A world state some decades into a life: the player and a crowd of world characters with bags.
game::special_value crowded_life() {
  game::special_value sp;
  sp.year = 40;
  sp.next_event = {30, 388, 56};
  auto filled = [](auto someone, int id) {
    someone->id = id;
    someone->name = "云游散人" + std::to_string(id);
    for (int slot = 0; slot < 20; ++slot) {
      auto stack = std::make_shared<game::item>();
      stack->id = slot;
      stack->name = "聚气丹";
      stack->num = slot + 1;
      stack->element_value = {1, 2, 3, 4, 5};
      someone->bag.push_back(stack);
    }
    return someone;
  };
  sp.p = filled(std::make_shared<game::player>(), 0);
  sp.partners.emplace();
  for (int id = 1; id <= 3; ++id) sp.partners->push_back(filled(std::make_shared<game::npc>(), id));
  for (int id = 4; id < 40; ++id) sp.npcs.push_back(filled(std::make_shared<game::npc>(), id));
  return sp;
}

std::vector<char> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_raw(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Mean time of writing these bytes to a file with nothing in between: the floor that a save is
// measured against.
double raw_write_seconds(const std::filesystem::path& path, const std::vector<char>& bytes) {
  constexpr int rounds = 200;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) write_raw(path, bytes);
  return seconds(std::chrono::steady_clock::now() - start).count() / rounds;
}

// Runs the step once per iteration and reports its mean time as a multiple of the raw write of
// the record's file.
template <class Step>
void measure_against_raw_write(benchmark::State& state, const std::filesystem::path& file, Step step) {
  std::vector<char> bytes = file_bytes(file);
  double raw = raw_write_seconds(file.parent_path() / "raw.bin", bytes);
  double total = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    step();
    total += seconds(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  state.counters["ratio_to_raw_write"] = total / static_cast<double>(state.iterations()) / raw;
}

void save_player_data(benchmark::State& state) {
  bench_folder folder;
  game::player_data p = seasoned_player();
  game::player_data::save(p);
  measure_against_raw_write(state, game::base_save::path_of(game::player_data::file_name),
                            [&] { game::player_data::save(p); });
}
BENCHMARK(save_player_data);

void load_player_data(benchmark::State& state) {
  bench_folder folder;
  game::player_data p = seasoned_player();
  game::player_data::save(p);
  measure_against_raw_write(state, game::base_save::path_of(game::player_data::file_name),
                            [] { benchmark::DoNotOptimize(game::player_data::load()); });
}
BENCHMARK(load_player_data);

void save_world_state(benchmark::State& state) {
  bench_folder folder;
  game::special_value sp = crowded_life();
  game::save_date::save(sp, 1);
  measure_against_raw_write(state, game::base_save::path_of(game::save_date::world_state_file(1)),
                            [&] { game::save_date::save(sp, 1); });
}
BENCHMARK(save_world_state);

void load_world_state(benchmark::State& state) {
  bench_folder folder;
  game::save_date::save(crowded_life(), 1);
  measure_against_raw_write(state, game::base_save::path_of(game::save_date::world_state_file(1)),
                            [] { benchmark::DoNotOptimize(game::save_date::load(1, true)); });
}
BENCHMARK(load_world_state);

}  // namespace
