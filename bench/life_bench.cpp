// The end of one year on the game screen against one empty frame of the same screen: the counter
// ratio_to_empty_frame says how many frames a year press costs. The season and year rule steps are
// still stubs, so this is the cost of the time step itself (payment, ageing, overlay, log).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "combat/fight_script.hpp"
#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"

namespace {

using seconds = std::chrono::duration<double>;

// The parts of the game screen that a year press reaches, over the shipped content pack, in a
// private data folder; the controller's own frames are off, so the empty frame is the engine's.
struct year_screen {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "lifesim-life-bench";
  engine::runtime rt;
  engine::ref<game::game_base_ui> ui;

  year_screen() {
    std::filesystem::remove_all(folder);
    engine::app::set_persistent_data_path(folder);
    engine::settings::set("KEY_64", "bench-k1");
    engine::settings::set("IV_64", "bench-k1");
    engine::log::set_echo(false);
    // An installation that has seen the first tutorials: the screen opens without popups.
    game::player_data seen = game::player_data::load();
    seen.course_data = {1, 2};
    game::player_data::save(seen);
    rt.register_scene(2, "game", [this] { build(); });
    rt.start(2);
    ui->p = game::player::creat_player();
    ui->sp->max_ac_point = 60;
    // A world of the size of a long life: partners and a crowd of characters who all grow older.
    for (int i = 0; i < 4; ++i) ui->partners.push_back(std::make_shared<game::npc>());
    for (int i = 0; i < 300; ++i) ui->sp->npcs.push_back(std::make_shared<game::npc>());
  }
  ~year_screen() {
    engine::log::set_echo(true);
    std::filesystem::remove_all(folder);
  }

  void build() {
    engine::game_object::create("manager")->add_component<game::main_manager>();
    auto screen = engine::game_object::create("game");
    ui = screen->add_component<game::game_base_ui>();
    ui->set_enabled(false);
    ui->select_race_plane = screen->add_child("race");
    auto battle = screen->add_child("battle");
    battle->add_component<game::fight_script>();
    ui->fight_plane = battle;
    ui->big_map_plane = screen->add_child("map");
    ui->next_time_ask_plane = screen->add_child("ask");
    auto overlay = screen->add_child("overlay");
    ui->season_run_plane = overlay;
    ui->season_run_text = overlay->add_child("text")->add_component<engine::text>();
    ui->season_text = screen->add_child("season")->add_component<engine::text>();
    auto log = screen->add_child("log");
    log->add_component<engine::scroll_view>();
    ui->small_tips_text = log->add_child("text")->add_component<engine::text>();
    ui->big_small_tips_text = screen->add_child("big_log")->add_component<engine::text>();
  }

  // A year's worth of log lines, spent points back at the full pool, spring again, and a player
  // who stays young enough not to die of age however many years the run presses.
  void new_year() {
    ui->p->age = 16;
    ui->p->life = 50;
    ui->sp->ac_point = 240;
    ui->sp->season = 0;
    for (int line = 0; line < 40; ++line) ui->update_small_tips("你在集市上走了一圈(财富-1)", game::small_tips_type::none, true);
  }
};

double empty_frame_seconds(year_screen& screen) {
  constexpr int rounds = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) screen.rt.frames(1);
  return seconds(std::chrono::steady_clock::now() - start).count() / rounds;
}

void year_end(benchmark::State& state) {
  year_screen screen;
  const double empty = empty_frame_seconds(screen);
  double total = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    screen.new_year();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    screen.ui->next_time(false, false, -1);
    screen.rt.frames(1);
    total += seconds(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ratio_to_empty_frame"] = total / static_cast<double>(state.iterations()) / empty;
}
BENCHMARK(year_end)->Unit(benchmark::kMicrosecond);

void empty_frame(benchmark::State& state) {
  year_screen screen;
  for (auto _ : state) screen.rt.frames(1);
}
BENCHMARK(empty_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
