// A save and a load of the game's own records against the work that the file format cannot do
// without: the DES-CBC pass over the JSON text both ways, and a raw write and read of the file's
// bytes, on one thread. The two are timed in the same loop, turn about, so that a noisy machine
// slows both alike; the counter ratio_to_cipher_and_raw is what to watch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "bench/real_life.hpp"
#include "engine/app.hpp"
#include "engine/settings.hpp"
#include "persistence/base_save.hpp"
#include "persistence/cipher_key.hpp"
#include "persistence/des_cbc.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"

namespace {

using seconds = std::chrono::duration<double>;

// A folder in memory where the machine has one: every save flushes its file to the disk, and on
// a shared disk that wait would drown the work being measured.
std::filesystem::path scratch_folder() {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  if (std::filesystem::is_directory(memory, error)) return memory;
  return std::filesystem::temp_directory_path();
}

// A private data folder and a cipher key of the benchmark's own, gone when the run ends.
struct bench_folder {
  bench_folder() : root(scratch_folder() / "lifesim-persistence-bench") {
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

// The whole file in one read, as the game reads a save.
std::vector<char> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes(static_cast<std::size_t>(std::filesystem::file_size(path)));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void write_raw(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The floor under a save and a load: the cipher both ways over the JSON text, and the file's
// bytes written and read back with nothing in between.
void cipher_and_raw(const std::string& json_text, const std::filesystem::path& raw_file, const std::vector<char>& bytes) {
  const game::cipher_key key = game::cipher_key::from_settings();
  const std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t*>(json_text.data()), json_text.size());
  benchmark::DoNotOptimize(game::des_cbc::decrypt(key.key, key.iv, game::des_cbc::encrypt(key.key, key.iv, plain)));
  write_raw(raw_file, bytes);
  benchmark::DoNotOptimize(file_bytes(raw_file));
}

// Times a save followed by a load against the floor, turn about in one loop.
template <class SaveAndLoad>
void against_the_floor(benchmark::State& state, const std::string& json_text, const std::filesystem::path& file,
                       SaveAndLoad save_and_load) {
  const std::vector<char> bytes = file_bytes(file);
  const auto raw_file = file.parent_path() / "raw.bin";
  double ours = 0.0;
  double floor = 0.0;
  // The same in the CPU time of all the process's threads: a save enciphers beside its writer and
  // a long load deciphers in pieces at once, which the wall clock sees and the work does not.
  std::clock_t ours_work = 0;
  std::clock_t floor_work = 0;
  for (auto _ : state) {
    const std::clock_t work_from = std::clock();
    auto start = std::chrono::steady_clock::now();
    save_and_load();
    auto middle = std::chrono::steady_clock::now();
    const std::clock_t work_middle = std::clock();
    cipher_and_raw(json_text, raw_file, bytes);
    floor += seconds(std::chrono::steady_clock::now() - middle).count();
    floor_work += std::clock() - work_middle;
    ours += seconds(middle - start).count();
    ours_work += work_middle - work_from;
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  state.counters["json_bytes"] = static_cast<double>(json_text.size());
  state.counters["ratio_to_cipher_and_raw"] = ours / floor;
  state.counters["cpu_ratio_to_cipher_and_raw"] = static_cast<double>(ours_work) / static_cast<double>(floor_work);
}

void save_and_load_world_state(benchmark::State& state) {
  const game::special_value sp = bench_life::new_life_world();
  bench_folder folder;
  bench_life::live_pack live;
  game::save_date::save(sp, 1);
  against_the_floor(state, game::json::to_text(sp), game::base_save::path_of(game::save_date::world_state_file(1)), [&] {
    game::save_date::save(sp, 1);
    benchmark::DoNotOptimize(game::save_date::load(1, true));
  });
}
BENCHMARK(save_and_load_world_state)->Unit(benchmark::kMillisecond);

void save_and_load_player_data(benchmark::State& state) {
  bench_folder folder;
  game::player_data p = seasoned_player();
  game::player_data::save(p);
  against_the_floor(state, game::json::to_text(p), game::base_save::path_of(game::player_data::file_name), [&] {
    game::player_data::save(p);
    benchmark::DoNotOptimize(game::player_data::load());
  });
}
BENCHMARK(save_and_load_player_data)->Unit(benchmark::kMicrosecond);

}  // namespace
