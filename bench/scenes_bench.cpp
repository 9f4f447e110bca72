// The game on its real screen (scene 2 built by register_game_scenes over the shipped content
// pack) in a life made through the game's own start: a year's end with its snapshot and the
// autosave's frames, the headless driver's tree, the start to the title, the message log as it
// grows, and the catalogue lookups against parsing their assets. Each figure is a ratio measured
// in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/real_life.hpp"
#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/ui/text.hpp"
#include "front/json_text.hpp"
#include "front/snapshot.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "scenes/game_scenes.hpp"
#include "shell/course_plane.hpp"
#include "world/buff.hpp"
#include "world/catalogue.hpp"
#include "world/content_pack.hpp"
#include "world/course.hpp"
#include "world/deskill.hpp"
#include "world/enemy_party.hpp"
#include "world/event_talk.hpp"
#include "world/extra_activaty.hpp"
#include "world/fight_outcome.hpp"
#include "world/life_skill.hpp"
#include "world/ids/fight.hpp"
#include "world/map_tool.hpp"
#include "world/rebirth_level.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"

namespace {

using seconds = std::chrono::duration<double>;
using clock_type = std::chrono::steady_clock;

// A year of the log as the screen writes it: ten lines a season.
constexpr int lines_a_year = 40;
constexpr const char* log_line = "你在集市上走了一圈，遇见一位云游散人(财富-1)(心情+2)";

// A 60 Hz frame, in seconds.
constexpr double frame_60hz = 1.0 / 60.0;

// The CPU time the calling thread has used, in seconds.
double thread_seconds() {
  timespec now{};
  if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) throw std::runtime_error("no thread CPU clock");
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game screen of a new life, with `characters` in its world, and what a run of year presses
// needs between two presses.
struct real_screen {
  bench_life::real_life life;

  explicit real_screen(int characters = 0) : life("scenes", characters) {
    close_popups();
    // The autosave of the year steps is timed on its own, in autosave_frame.
    ui().random_save_timer = 1 << 30;
    for (const auto& character : ui().sp->npcs) first_logs.push_back(character->near_ac_list);
  }

  // The characters' logs as the life began. Only an action line drops the oldest line of a log,
  // so a log grows over a life; a run presses thousands of years, so every `life_years` the logs
  // go back to where they stood, as a new life's would.
  static constexpr int life_years = 80;
  std::vector<decltype(game::npc::near_ac_list)> first_logs;
  int years = 0;

  game::game_base_ui& ui() const { return life.ui(); }
  engine::runtime& rt() { return life.rt; }

  // The tutorials and the event panels a year opened: a person answers them before the next press.
  void close_popups() {
    for (const auto& root : rt().roots()) {
      for (const auto& shown : root->get_components_in_children<game::course_plane>(true)) engine::destroy(shown->object_ref());
      for (const auto& shown : root->get_components_in_children<game::event_system>(true)) engine::destroy(shown->object_ref());
    }
    ui().sp->next_event.clear();
    rt().frames(1);
  }

  void write_log_lines(int count) {
    for (int line = 0; line < count; ++line) ui().update_small_tips(log_line, game::small_tips_type::none, true);
  }

  // Spent points back at the full pool, spring again, and a player who stays young enough not to
  // die of age however many years the run presses; the log holds this year's lines only.
  void new_year() {
    close_popups();
    if (++years % life_years == 0) {
      const auto& characters = ui().sp->npcs;
      for (std::size_t at = 0; at < characters.size() && at < first_logs.size(); ++at) {
        characters.at(at)->near_ac_list = first_logs.at(at);
      }
    }
    ui().p->age = 16;
    ui().p->life = 50;
    ui().sp->ac_point = 240;
    ui().sp->season = 0;
    ui().small_tips_text->value.clear();
    write_log_lines(lines_a_year);
  }

  // A frame of the screen, and the snapshot the page is sent after it.
  void frame() {
    rt().frames(1);
    benchmark::DoNotOptimize(front::snapshot_text(rt()));
  }
};

// The year press on the real screen of a new life with range(0) characters (31: the start's own
// world) and its frame with the snapshot, against a frame of the same screen with nothing to do,
// timed in the same loop. The goals: under a twentieth of a 60 Hz frame, and a cost per character
// (per_character_us) flat within 1.5x from 31 to 3,000 characters. A life's first years cost its
// characters several times what its later ones do, so every size plays the same span, the first
// `life_years` years of a new life, three lives each: compare the medians.
void year_end(benchmark::State& state) {
  real_screen screen(static_cast<int>(state.range(0)));
  double year = 0.0;
  double idle = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    screen.new_year();
    state.ResumeTiming();
    const auto start = clock_type::now();
    screen.ui().next_time(false, false, -1);
    screen.frame();
    const auto middle = clock_type::now();
    screen.frame();
    idle += seconds(clock_type::now() - middle).count();
    year += seconds(middle - start).count();
  }
  const auto runs = static_cast<double>(state.iterations());
  const auto characters = static_cast<double>(screen.ui().sp->npcs.size());
  state.counters["characters"] = characters;
  state.counters["year_end_us"] = year / runs * 1e6;
  state.counters["per_character_us"] = year / runs / characters * 1e6;
  // The same less the frame and snapshot a year's press costs whatever the world's size.
  state.counters["per_character_beyond_idle_us"] = (year - idle) / runs / characters * 1e6;
  state.counters["ratio_to_idle_frame"] = year / idle;
  state.counters["share_of_60hz_frame"] = year / runs / frame_60hz;
}
BENCHMARK(year_end)
    ->Arg(31)
    ->Arg(300)
    ->Arg(3'000)
    ->Iterations(real_screen::life_years)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The autosave a year step starts, on the same screen: its routine waits 0.1 s and saves, and
// every frame it spans is timed with its snapshot. The figures of a frame: the longest of them
// (longest_frame_us, against a 60 Hz frame in longest_share_of_60hz_frame; the goal is under one)
// and the mean frame without a save beside it.
void autosave_frame(benchmark::State& state) {
  real_screen screen(static_cast<int>(state.range(0)));
  // As in the real-time loop: the frames go on while the save is written beside them.
  screen.rt().set_frames_wait_for_background(false);
  // The first autosave of an installation shows its tutorial; a person has read it by now.
  screen.ui().start_coroutine(screen.ui().random_save());
  while (screen.ui().is_random_save) screen.frame();
  screen.close_popups();
  double longest = 0.0;
  double saving = 0.0;
  double idle = 0.0;
  double frames = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    screen.close_popups();
    screen.ui().start_coroutine(screen.ui().random_save());
    state.ResumeTiming();
    while (screen.ui().is_random_save) {
      const auto start = clock_type::now();
      screen.frame();
      const double took = seconds(clock_type::now() - start).count();
      longest = std::max(longest, took);
      saving += took;
      frames += 1.0;
    }
    const auto start = clock_type::now();
    screen.frame();
    idle += seconds(clock_type::now() - start).count();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["characters"] = static_cast<double>(screen.ui().sp->npcs.size());
  state.counters["frames_of_a_save"] = frames / runs;
  state.counters["longest_frame_us"] = longest * 1e6;
  state.counters["longest_share_of_60hz_frame"] = longest / frame_60hz;
  state.counters["save_frames_us"] = saving / runs * 1e6;
  state.counters["idle_frame_us"] = idle / runs * 1e6;
}
BENCHMARK(autosave_frame)->Arg(31)->Arg(300)->Arg(3'000)->Unit(benchmark::kMillisecond);

// A whole life played through the headless driver: the year button pressed as a person presses
// it, year after year until the life ends (or `most_years`), each press timed from the click to
// the snapshot the page is sent after its frame. The autosaves the year steps start are left on
// and written beside the frames, as in the real-time loop. The goal: p99 under 1 ms (cpu_p99_us:
// the same in the frame thread's own CPU time, which a wait for a core does not count).
void click_to_snapshot(benchmark::State& state) {
  constexpr int most_years = 120;
  std::vector<double> presses;
  // The same presses in the frame thread's own CPU time: on a shared machine a press may wait for
  // a core, which the wall clock counts and this does not.
  std::vector<double> press_work;
  double longest = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      real_screen screen;
      screen.rt().set_frames_wait_for_background(false);
      // The first autosave comes with the first year, the later ones when the game says.
      screen.ui().random_save_timer = 1;
      // A press timed from the click to the snapshot; false when the life has no such button.
      const auto press = [&](const char* command) {
        const double work_start = thread_seconds();
        const auto start = clock_type::now();
        const nlohmann::json answer = screen.life.driver.answer(command);
        if (!answer.value("ok", false)) return false;
        benchmark::DoNotOptimize(front::snapshot_text(screen.rt()));
        const double took = seconds(clock_type::now() - start).count();
        press_work.push_back(thread_seconds() - work_start);
        presses.push_back(took);
        longest = std::max(longest, took);
        return true;
      };
      for (int year = 0; year < most_years; ++year) {
        screen.close_popups();
        // A person waits out the year's passing on the screen before the next press.
        for (int wait = 0; wait < 40 && screen.ui().season_run_plane->active_self(); ++wait) screen.rt().advance(0.25);
        if (!press(R"({"cmd":"click","name":"next_time_button"})")) break;
        // Points left over: the screen asks first, and the person goes on.
        if (screen.ui().next_time_ask_plane->active_self() && !press(R"({"cmd":"click","name":"sure_next_time"})")) break;
      }
      screen.rt().background().wait_idle();
    }
    state.ResumeTiming();
  }
  if (presses.empty()) {
    state.SkipWithError("no press was answered");
    return;
  }
  std::sort(presses.begin(), presses.end());
  std::sort(press_work.begin(), press_work.end());
  const auto share_of = [](const std::vector<double>& sorted, double share) {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted.at(std::min(index, sorted.size() - 1)) * 1e6;
  };
  const auto at_share = [&](double share) { return share_of(presses, share); };
  state.counters["cpu_p50_us"] = share_of(press_work, 0.50);
  state.counters["cpu_p99_us"] = share_of(press_work, 0.99);
  state.counters["presses"] = static_cast<double>(presses.size());
  state.counters["p50_us"] = at_share(0.50);
  state.counters["p90_us"] = at_share(0.90);
  state.counters["p99_us"] = at_share(0.99);
  state.counters["longest_us"] = longest * 1e6;
}
BENCHMARK(click_to_snapshot)->Iterations(3)->Unit(benchmark::kMillisecond);

// The headless driver's tree of the game screen, as the line it writes, against the snapshot
// text it is made from and against reading that snapshot back and writing it again, timed turn
// about in one loop (tree_over_snapshot, reparse_over_snapshot).
void headless_tree(benchmark::State& state) {
  real_screen screen;
  double tree = 0.0;
  double snapshot = 0.0;
  double reparse = 0.0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto start = clock_type::now();
    const std::string line = screen.life.driver.answer_text(R"({"cmd":"tree"})");
    auto middle = clock_type::now();
    const std::string text = front::snapshot_text(screen.rt());
    auto end = clock_type::now();
    benchmark::DoNotOptimize(front::json_text(nlohmann::json::parse(text)));
    reparse += seconds(clock_type::now() - end).count();
    tree += seconds(middle - start).count();
    snapshot += seconds(end - middle).count();
    bytes = line.size();
  }
  state.counters["tree_bytes"] = static_cast<double>(bytes);
  state.counters["tree_over_snapshot"] = tree / snapshot;
  state.counters["reparse_over_snapshot"] = (snapshot + reparse) / snapshot;
}
BENCHMARK(headless_tree)->Unit(benchmark::kMicrosecond);

// The start of the game up to its first title snapshot, as a player starts it: the program on a
// fresh data folder (its checks of the folders and the pack, the start scene, the manager reading
// the pack, the title) until the headless driver's tree of the title is out; against reading the
// pack's assets once and against the bare program (its --help: the process, the loader, the
// exit), in the same loop. The goal: at most 2x (start_over_reading_the_pack); what the program
// itself adds to a process is beyond_process_over_reading_the_pack.
void start_to_title(benchmark::State& state) {
  const auto folder = bench_life::scratch_folder() / "lifesim-bench-start";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto commands = folder / "commands.jsonl";
  {
    std::FILE* out = std::fopen(commands.c_str(), "w");
    if (out == nullptr) throw std::runtime_error("cannot write " + commands.string());
    std::fputs("{\"cmd\":\"frames\",\"n\":3}\n{\"cmd\":\"tree\"}\n{\"cmd\":\"quit\"}\n", out);
    std::fclose(out);
  }
  const auto data = folder / "data";
  // The program built beside the benchmark, or another build's (LIFESIM_BENCH_PROGRAM).
  const char* chosen = std::getenv("LIFESIM_BENCH_PROGRAM");
  const std::string program = chosen != nullptr && *chosen != '\0' ? chosen : LIFESIM_BINARY_FOR_BENCH;
  const std::string command = "exec '" + program + "' --headless --data-dir '" + data.string() + "' < '" +
                              commands.string() + "' 2>/dev/null";
  const std::string bare = "exec '" + program + "' --help >/dev/null 2>&1";
  double start_up = 0.0;
  double reading = 0.0;
  double process = 0.0;
  std::size_t title_bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
    const auto start = clock_type::now();
    std::FILE* game = ::popen(command.c_str(), "r");
    if (game == nullptr) throw std::runtime_error("cannot start " + command);
    // The answer to the frames, then the tree's line.
    std::string line;
    for (int ends = 0; ends < 2;) {
      const int c = std::fgetc(game);
      if (c == EOF) break;
      if (c != '\n') {
        line += static_cast<char>(c);
      } else if (++ends == 1) {
        line.clear();
      }
    }
    start_up += seconds(clock_type::now() - start).count();
    state.PauseTiming();
    for (int c = std::fgetc(game); c != EOF; c = std::fgetc(game)) {
    }
    if (::pclose(game) != 0 || line.find("\"snapshot\"") == std::string::npos) {
      state.SkipWithError("the game did not start to its title");
      break;
    }
    title_bytes = line.size();
    state.ResumeTiming();
    const auto read_from = clock_type::now();
    game::content_pack pack;
    pack.load_assets(game::content_pack::text_folder());
    benchmark::DoNotOptimize(pack);
    reading += seconds(clock_type::now() - read_from).count();
    const auto bare_from = clock_type::now();
    if (std::system(bare.c_str()) != 0) {
      state.SkipWithError("the bare program failed");
      break;
    }
    process += seconds(clock_type::now() - bare_from).count();
  }
  std::filesystem::remove_all(folder);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["title_tree_bytes"] = static_cast<double>(title_bytes);
  state.counters["start_ms"] = start_up / runs * 1e3;
  state.counters["reading_the_pack_ms"] = reading / runs * 1e3;
  state.counters["bare_process_ms"] = process / runs * 1e3;
  state.counters["start_over_reading_the_pack"] = start_up / reading;
  state.counters["beyond_process_over_reading_the_pack"] = (start_up - process) / reading;
}
BENCHMARK(start_to_title)->Unit(benchmark::kMillisecond);

// A log of range(0) lines written line by line from empty on the real screen: the cost per line
// (per_line_ns) must stay flat from 40 to 4,000 lines.
void message_log(benchmark::State& state) {
  real_screen screen;
  const int lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    screen.ui().small_tips_text->value.clear();
    state.ResumeTiming();
    screen.write_log_lines(lines);
  }
  state.counters["per_line_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * lines,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(message_log)->Arg(40)->Arg(400)->Arg(4'000)->Unit(benchmark::kMicrosecond);

// A lookup of one asset of each kind as the rules make it, and the parse of that asset's text by
// the JSON layer, timed turn about on the real screen.
struct lookup_case {
  std::string name;
  std::function<void()> lookup;
  std::function<void()> lookup_and_read;
  std::function<void()> parse;
};

// What a caller of a lookup reads at the least: the one record it asked for, or the first record
// of a list (a list copies each record when it is first reached).
template <class T>
void reach_first(const T& found) {
  benchmark::DoNotOptimize(found);
}
template <class Element>
void reach_first(const game::catalogue::fresh_list<Element>& found) {
  if (!found.empty()) benchmark::DoNotOptimize(found.front());
}
template <class Element>
void reach_first(const std::optional<game::catalogue::fresh_list<Element>>& found) {
  reach_first(found.value());
}
inline void reach_first(const game::catalogue::name_map& found) { benchmark::DoNotOptimize(found.value_or(0, "")); }

// The case of a lookup (with the first record it hands out) and the parse of `text` as a T.
template <class T, class Lookup>
lookup_case case_of(std::string_view name, Lookup lookup, const std::string& text) {
  return {std::string(name), [lookup] { benchmark::DoNotOptimize(lookup()); }, [lookup] { reach_first(lookup()); },
          [&text] { benchmark::DoNotOptimize(game::json::from_text<T>(text)); }};
}

std::vector<lookup_case> lookup_cases(const game::content_pack& m) {
  using namespace game;
  std::vector<lookup_case> cases;
  for (const content_asset& asset : content_assets) {
    const std::string_view name = asset.stem;
    switch (asset.kind) {
      case content_kind::items: {
        const item_type kind = asset.items_of.value();
        cases.push_back(case_of<std::vector<item>>(name, [kind] { return item::get_item_list(kind); }, m.*asset.text));
        break;
      }
      case content_kind::traits: {
        const game::asset_text& text = m.*asset.text;
        cases.push_back(case_of<std::vector<deskill>>(name, [&text] { return deskill::process_deskill_data(text); }, text));
        break;
      }
      case content_kind::events:
        cases.push_back(case_of<std::vector<event_talk>>(name, [] { return event_talk::get_event_data_by_id(7); },
                                                         m.all_event_talk_textasset.at(0)));
        break;
      case content_kind::skills:
        cases.push_back(
            case_of<std::vector<skill>>(name, [] { return skill::get_skill_by_id(7); }, m.all_skill_textasset.at(0)));
        break;
      case content_kind::tasks: {
        const auto sect = asset.tasks_of;
        cases.push_back(case_of<std::vector<task>>(
            name,
            [sect] { return sect ? task::get_zongmen_task_list(*sect).value() : task::get_ordinary_task_list(); },
            m.*asset.text));
        break;
      }
      case content_kind::buffs:
        cases.push_back(case_of<std::vector<buff>>(name, [] { return buff::get_buff_list(); }, m.*asset.text));
        break;
      case content_kind::tutorials:
        cases.push_back(case_of<std::vector<course>>(name, [] { return course::get_course_list(); }, m.*asset.text));
        break;
      case content_kind::life_skills:
        cases.push_back(
            case_of<std::vector<life_skill>>(name, [] { return life_skill::get_life_skill_list(); }, m.*asset.text));
        break;
      case content_kind::extra_activities:
        cases.push_back(case_of<std::vector<extra_activaty>>(
            name, [] { return extra_activaty::get_extra_activaty_list(); }, m.*asset.text));
        break;
      case content_kind::rebirth_levels:
        cases.push_back(
            case_of<std::vector<rebirth_level>>(name, [] { return rebirth_level::get_list(); }, m.*asset.text));
        break;
      case content_kind::place_names:
        cases.push_back(case_of<std::map<int, std::string>>(
            name, [] { return map_tool::get_map_name_dictionary(); }, m.*asset.text));
        break;
      case content_kind::nature_names: {
        const game::asset_text& text = m.*asset.text;
        cases.push_back(case_of<std::map<int, std::string>>(name, [&text] { return catalogue::map_names(text); }, text));
        break;
      }
      case content_kind::technique_syllables: {
        const game::asset_text& text = m.*asset.text;
        cases.push_back(
            case_of<std::vector<std::string>>(name, [&text] { return catalogue::records<std::string>(text); }, text));
        break;
      }
      case content_kind::enemy_parties:
        cases.push_back(case_of<std::vector<enemy_party>>(
            name, [] { return enemy_party::get_party_of_fight(ids::fight::kun); }, m.*asset.text));
        break;
      case content_kind::fight_outcomes:
        cases.push_back(
            case_of<std::vector<fight_outcome>>(name, [] { return fight_outcome::get_list(); }, m.*asset.text));
        break;
      case content_kind::thanks: break;  // plain text: nothing to parse
    }
  }
  return cases;
}

// Every asset kind: how many times faster its lookup is than parsing it (the goal: 25 or more),
// and the same for a lookup together with the copy of the first record it hands out, which a list
// makes only when that record is reached (least_times_faster_reading_one).
void catalogue_lookup(benchmark::State& state) {
  real_screen screen;
  const auto cases = lookup_cases(game::content::texts());
  std::vector<double> looked(cases.size());
  std::vector<double> read(cases.size());
  std::vector<double> parsed(cases.size());
  // Each side runs a batch between two clock readings, so that the clock's own cost (near that of
  // a small lookup) does not count as the lookup's.
  constexpr int batch = 16;
  const auto timed = [](const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < batch; ++n) step();
    return seconds(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    for (std::size_t at = 0; at < cases.size(); ++at) {
      const lookup_case& one = cases.at(at);
      looked.at(at) += timed(one.lookup);
      read.at(at) += timed(one.lookup_and_read);
      parsed.at(at) += timed(one.parse);
    }
  }
  double slowest = 1e300;
  double slowest_reading = 1e300;
  for (std::size_t at = 0; at < cases.size(); ++at) {
    const double faster = parsed.at(at) / looked.at(at);
    state.counters["x_" + cases.at(at).name] = faster;
    slowest = std::min(slowest, faster);
    slowest_reading = std::min(slowest_reading, parsed.at(at) / read.at(at));
  }
  state.counters["least_times_faster"] = slowest;
  state.counters["least_times_faster_reading_one"] = slowest_reading;
}
BENCHMARK(catalogue_lookup)->Unit(benchmark::kMillisecond);

}  // namespace
