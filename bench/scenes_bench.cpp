// The game on its real screen (scene 2 built by register_game_scenes over the shipped content
// pack), with a full world: a year's end with its snapshot, the message log as it grows, and the
// catalogue lookups against parsing their assets. Each figure is a ratio measured in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/full_world.hpp"
#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/ui/text.hpp"
#include "front/snapshot.hpp"
#include "life/game_base_ui.hpp"
#include "panels/new_life_panels.hpp"
#include "persistence/player_data.hpp"
#include "scenes/game_scenes.hpp"
#include "shell/course_plane.hpp"
#include "world/buff.hpp"
#include "world/catalogue.hpp"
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

// A year of the log as the screen writes it: ten lines a season.
constexpr int lines_a_year = 40;
constexpr const char* log_line = "你在集市上走了一圈，遇见一位云游散人(财富-1)(心情+2)";

// The real game screen in a private data folder, as a person reaches it: the start scene keeps
// the manager, the game scene opens, its first tutorials are read and the race panel is closed.
// The life then holds the full world: the player, the world's characters and the partners.
struct real_screen {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "lifesim-scenes-bench";
  engine::runtime rt;

  real_screen() {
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
    *ui().sp = bench_world::full_world();
    ui().p = ui().sp->p;
    ui().partners = *ui().sp->partners;
    ui().sp->max_ac_point = 60;
  }
  ~real_screen() {
    engine::log::set_echo(true);
    std::filesystem::remove_all(folder);
  }

  game::game_base_ui& ui() const { return game::game_base_ui::instance.get(); }

  void write_log_lines(int count) {
    for (int line = 0; line < count; ++line) ui().update_small_tips(log_line, game::small_tips_type::none, true);
  }

  // Spent points back at the full pool, spring again, and a player who stays young enough not to
  // die of age however many years the run presses; the log holds this year's lines only.
  void new_year() {
    ui().p->age = 16;
    ui().p->life = 50;
    ui().sp->ac_point = 240;
    ui().sp->season = 0;
    ui().small_tips_text->value.clear();
    write_log_lines(lines_a_year);
  }

  // A frame of the screen with nothing to do, and the snapshot the page is sent after it.
  void idle_frame() {
    rt.frames(1);
    benchmark::DoNotOptimize(front::snapshot_text(rt));
  }
};

// The year press on the real screen and its frame with the snapshot, against an idle frame of the
// same screen timed in the same loop. The goal: under a twentieth of a 60 Hz frame.
void year_end(benchmark::State& state) {
  real_screen screen;
  double year = 0.0;
  double idle = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    screen.new_year();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    screen.ui().next_time(false, false, -1);
    screen.idle_frame();
    const auto middle = std::chrono::steady_clock::now();
    screen.idle_frame();
    idle += seconds(std::chrono::steady_clock::now() - middle).count();
    year += seconds(middle - start).count();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["year_end_us"] = year / runs * 1e6;
  state.counters["ratio_to_idle_frame"] = year / idle;
  state.counters["share_of_60hz_frame"] = year / runs * 60.0;
  state.counters["characters"] = static_cast<double>(screen.ui().sp->npcs.size());
}
BENCHMARK(year_end)->Unit(benchmark::kMicrosecond);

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
