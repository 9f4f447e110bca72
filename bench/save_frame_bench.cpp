// A life saved while the frames go on, on the real game screen with a full world: the frame that
// takes the save (the world's text), each frame while the save is written beside it, and the
// write itself. The goal: no frame over 1/60 s while a save is written.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench/real_life.hpp"
#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "front/snapshot.hpp"
#include "life/game_base_ui.hpp"
#include "panels/new_life_panels.hpp"
#include "scenes/game_scenes.hpp"
#include "shell/course_plane.hpp"

namespace {

using seconds = std::chrono::duration<double>;
using clock_type = std::chrono::steady_clock;

// The real game screen as a person reaches it, holding the world of a new life made through the
// game's own start with `characters` world characters, on real-time frames that never wait for
// the disk.
struct saving_screen {
  game::special_value world;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "lifesim-save-frame-bench";
  engine::runtime rt;

  explicit saving_screen(int characters) : world(bench_life::new_life_world(characters)) {
    std::filesystem::remove_all(folder);
    engine::app::set_persistent_data_path(folder);
    engine::settings::set("KEY_64", "bench-k1");
    engine::settings::set("IV_64", "bench-k1");
    engine::log::set_echo(false);
    game::register_game_scenes(rt);
    rt.start(0);
    rt.frames(1);
    rt.load_scene(2);
    rt.frames(2);
    for (const auto& child : ui().object().children()) {
      if (child->get_component<game::course_plane>()) engine::destroy(child);
    }
    game::panel_of<game::new_life_panels>(ui()).select_race_plane->set_active(false);
    ui().game_plane->set_active(true);
    rt.frames(1);
    *ui().sp = world;
    ui().p = ui().sp->p;
    ui().partners = *ui().sp->partners;
    rt.set_frames_wait_for_background(false);
  }
  ~saving_screen() {
    rt.background().wait_idle();
    engine::log::set_echo(true);
    std::filesystem::remove_all(folder);
  }

  game::game_base_ui& ui() const { return game::game_base_ui::instance.get(); }

  // A frame of the screen and the snapshot the page is sent after it.
  void frame() {
    rt.frames(1);
    benchmark::DoNotOptimize(front::snapshot_text(rt));
  }
};

void frames_while_a_save_is_written(benchmark::State& state) {
  saving_screen screen(static_cast<int>(state.range(0)));
  double taking = 0;
  double writing = 0;
  double longest_beside = 0;
  double beside = 0;
  double frames_beside = 0;
  for (auto _ : state) {
    const auto start = clock_type::now();
    const auto ticket = screen.ui().begin_save();
    screen.frame();
    const auto taken = clock_type::now();
    taking += seconds(taken - start).count();
    while (!ticket->finished()) {
      const auto frame_start = clock_type::now();
      screen.frame();
      const double spent = seconds(clock_type::now() - frame_start).count();
      longest_beside = std::max(longest_beside, spent);
      beside += spent;
      frames_beside += 1;
    }
    writing += seconds(clock_type::now() - taken).count();
    if (ticket->failure()) state.SkipWithError(ticket->failure()->c_str());
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["taking_frame_us"] = taking / runs * 1e6;
  state.counters["taking_share_of_60hz_frame"] = taking / runs * 60.0;
  state.counters["write_ms"] = writing / runs * 1e3;
  state.counters["frames_while_written"] = frames_beside / runs;
  state.counters["mean_frame_while_written_us"] = frames_beside > 0 ? beside / frames_beside * 1e6 : 0.0;
  state.counters["longest_frame_while_written_us"] = longest_beside * 1e6;
  state.counters["characters"] = static_cast<double>(screen.ui().sp->npcs.size());
}
BENCHMARK(frames_while_a_save_is_written)->Arg(31)->Arg(3100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
