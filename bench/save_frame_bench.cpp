// A life saved while the frames go on, on the real game screen with a full world: the frame that
// takes the save (the world's text), each frame while the save is written beside it, and the
// write itself. The goal: no frame over 1/60 s while a save is written.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench/real_life.hpp"
#include "engine/app.hpp"
#include "engine/game_object.hpp"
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

// The real game screen of a new life made through the game's own start, its world grown to
// `characters` characters, on real-time frames that never wait for the disk.
struct saving_screen {
  bench_life::real_life life;
  engine::runtime& rt = life.rt;

  explicit saving_screen(int characters) : life("save-frame", characters) {
    for (const auto& root : rt.roots()) {
      for (const auto& shown : root->get_components_in_children<game::course_plane>(true)) engine::destroy(shown->object_ref());
    }
    rt.frames(1);
    rt.set_frames_wait_for_background(false);
  }
  ~saving_screen() { rt.background().wait_idle(); }

  game::game_base_ui& ui() const { return life.ui(); }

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
BENCHMARK(frames_while_a_save_is_written)->Arg(31)->Arg(3'100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
