#pragma once

// A player who presses at random: lives are played through the headless driver by pressing only
// what the driver lists as pressable, the two quit controls included (after a quit the program is
// started again on the same data folder and the life continued), with time run between presses,
// until each life ends and the title returns. What it finds is written down as faults: an error
// or exception in the log, a press the game refused, a sanitizer report on the program's error
// stream, a life in which no year passes for many presses, and an autosave that a fresh start
// does not continue into the same world. It can also kill the program while it saves and check
// that the files left behind still continue the same life.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app.hpp"
#include "persistence/save_date.hpp"
#include "tests/monkey/driven_lifesim.hpp"
#include "world/json/json.hpp"

namespace app_test {

struct monkey_figures {
  long lives_begun = 0;
  long lives_continued = 0;
  long lives_ended = 0;
  long presses = 0;
  long years = 0;
  long starts = 0;
  long reload_checks = 0;
  long kills = 0;
  // Kills that came while the new world file was still being written beside the old one.
  long kills_mid_write = 0;
  long torn = 0;
  std::vector<std::string> errors;

  std::string summary() const {
    std::ostringstream out;
    out << "lives begun " << lives_begun << ", continued " << lives_continued << ", ended " << lives_ended
        << "; presses " << presses << ", years " << years << ", program starts " << starts << ", autosaves reloaded "
        << reload_checks << "; kills " << kills << " (" << kills_mid_write << " mid-write), torn files " << torn << "; errors " << errors.size();
    return out.str();
  }
};

struct monkey_settings {
  std::string binary;
  // The program's data folder; this process reads the saves in it as the title's continue does.
  std::filesystem::path data;
  std::uint64_t seed = 1;
  // Presses in a life without a year (or a round of a battle) passing before it counts as stuck. A year needs its two
  // controls among thirty or so on the main screen, and the monkey may wander through the bag, a
  // character's sheet or a handbook first; with the weights below a year takes a few dozen presses
  // at most, so two thousand in a row without one is no bad luck but a life that cannot go on.
  long stuck_presses = 2000;
  // Autosaves of each life that are checked by a fresh start continuing them (each check costs
  // a start of the program).
  int reload_checks_per_life = 1;
  // When set, the texts the lives met are written here as a person reads them: each event's
  // text with its answers and the answer taken, and the calendar as the years pass.
  std::filesystem::path transcript;
  // When set, an autosave that does not continue into an equal world is kept here, its life's
  // folder as it was before the continue, to replay the fault.
  std::filesystem::path keep_faults;
};

class monkey {
public:
  explicit monkey(monkey_settings settings) : settings_(std::move(settings)), random_(settings_.seed) {
    if (!settings_.transcript.empty()) transcript_.open(settings_.transcript, std::ios::app);
  }
  ~monkey() { program_.reset(); }

  const monkey_figures& figures() const { return figures_; }

  // One life, from the title (the program is started when it is not running) until it ends and
  // the title returns, or until a fault stops it; the program is left running on the title.
  void play_life() {
    life_ = {};
    life_.reload_checks_left = settings_.reload_checks_per_life;
    while (!life_.over) {
      if (!step()) break;
    }
  }

  // Plays at random and, at random moments when the life is saved on disk and its save control
  // can be pressed, presses it and kills the program while it saves; then checks that a fresh
  // start continues the same life from the files left. Lives that end are begun anew.
  void kill_during_saves(int kills) {
    life_ = {};
    const long kills_at_start = figures_.kills;
    std::bernoulli_distribution now(0.3);
    while (figures_.kills - kills_at_start < kills) {
      if (life_.over) {
        life_ = {};
      }
      if (life_.in_life && last_buttons_has("save_data_button") && std::filesystem::exists(world_file()) && now(random_)) {
        kill_once();
        continue;
      }
      step();
    }
  }

  // Ends the program at the end of a run, checking what it wrote on its error stream.
  void stop() {
    if (!program_) return;
    program_->send({{"cmd", "quit"}}, std::chrono::seconds(120));
    finish_program("the end of the run");
  }

private:
  struct life_state {
    bool in_life = false;
    bool begun_pending = false;
    bool over = false;
    bool want_continue = false;
    long presses_since_year = 0;
    int reload_checks_left = 0;
    std::string calendar;
    std::string battle_round;
  };
  struct button {
    std::uint64_t id;
    std::string name;
    std::string caption;
  };

  std::filesystem::path life_folder() const { return settings_.data / "game_data" / "save_data1"; }
  std::filesystem::path world_file() const { return life_folder() / "savedate.bin"; }

  void fault(const std::string& what) {
    std::ostringstream out;
    out << "seed " << settings_.seed << ", press " << figures_.presses << ": " << what;
    errors_in_life_ = true;
    figures_.errors.push_back(out.str());
  }

  // The world of the saved life as its record's text, read as the title's continue reads it;
  // nothing when no life is saved. A file that cannot be read throws.
  std::optional<std::string> saved_world() const {
    if (!std::filesystem::exists(world_file())) return std::nullopt;
    engine::app::set_persistent_data_path(settings_.data);
    return game::json::to_text(game::save_date::load(1, false));
  }
  std::optional<std::filesystem::file_time_type> world_file_time() const {
    std::error_code error;
    auto time = std::filesystem::last_write_time(world_file(), error);
    if (error) return std::nullopt;
    return time;
  }

  void start() {
    program_.reset();
    const auto err = settings_.data.parent_path() / (settings_.data.filename().string() + ".err");
    program_.emplace(settings_.binary, settings_.data, settings_.seed + static_cast<std::uint64_t>(figures_.starts),
                     err);
    ++figures_.starts;
    errors_logged_ = 0;
    life_.want_continue = std::filesystem::exists(world_file());
    last_world_time_ = world_file_time();
    if (!send({{"cmd", "frames"}, {"n", 3}})) fault("the program gave no answer after its start");
  }

  // Waits for the program to end and checks its error stream: a sanitizer's report, or an error
  // line that the log did not give, is a fault.
  void finish_program(const std::string& why) {
    if (!program_) return;
    const auto code = program_->wait(std::chrono::seconds(120));
    const std::string err = program_->err();
    if (!code) {
      fault("the program did not end after " + why);
      program_->kill_now();
    } else if (*code != 0) {
      fault("the program ended with code " + std::to_string(*code) + " after " + why + ": " + tail(err));
    }
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"}) {
      if (err.find(report) != std::string::npos) fault(std::string("sanitizer report (") + report + "): " + tail(err));
    }
    long logged = 0;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("[error]", 0) == 0 || line.rfind("[exception]", 0) == 0) ++logged;
    }
    if (logged > errors_logged_) fault("error lines on the error stream that the log did not give: " + tail(err));
    program_.reset();
  }
  static std::string tail(const std::string& text) {
    return text.size() <= 3000 ? text : text.substr(text.size() - 3000);
  }

  // One command; a failed answer is a fault. Nothing once the program has ended.
  std::optional<nlohmann::json> send(const nlohmann::json& command) {
    if (!program_) return std::nullopt;
    auto answer = program_->send(command);
    if (!answer) {
      if (program_->timed_out()) fault("no answer to " + command.dump());
      return std::nullopt;
    }
    if (!answer->value("ok", false)) fault(command.dump() + " failed: " + answer->dump());
    return answer;
  }

  bool last_buttons_has(const std::string& name) const {
    return std::any_of(buttons_.begin(), buttons_.end(), [&](const button& b) { return b.name == name; });
  }

  bool read_buttons() {
    buttons_.clear();
    auto answer = send({{"cmd", "buttons"}});
    if (!answer) return false;
    for (const auto& b : answer->at("buttons")) {
      buttons_.push_back({b.at("id").get<std::uint64_t>(), b.at("name").get<std::string>(), b.at("caption").get<std::string>()});
    }
    return true;
  }

  // The log since the last read: an error or exception line is a fault.
  void read_log() {
    auto answer = send({{"cmd", "log"}});
    if (!answer) return;
    for (const auto& line : answer->at("lines")) {
      const std::string kind = line.at("kind");
      if (kind == "error" || kind == "exception") {
        ++errors_logged_;
        fault("log " + kind + ": " + line.at("text").get<std::string>() + " (" + line.at("context").get<std::string>() + ")");
      }
    }
  }

  // The calendar of the main screen: the short line with the year in it, or nothing. The round
  // of a battle on the screen goes to `battle_round`.
  std::string read_calendar() {
    auto answer = send({{"cmd", "texts"}});
    if (!answer) return {};
    battle_round_.clear();
    for (const auto& t : answer->at("texts")) {
      const std::string text = t.get<std::string>();
      if (text.rfind("战斗信息,第", 0) == 0) battle_round_ = text;
      if (transcript_.is_open() && text.rfind("【", 0) == 0) write_log_lines(text);
    }
    for (const auto& t : answer->at("texts")) {
      const std::string text = t.get<std::string>();
      if (text.size() < 24 && text.find("年") != std::string::npos && text.find('\n') == std::string::npos &&
          text.find("下一年") == std::string::npos) {
        return text;
      }
    }
    return {};
  }

  static double weight_of(const button& b) {
    static const std::set<std::string> quits = {"end_button", "save_quit_data_button"};
    // What moves a life on: a tutorial's close, an event's answer, the year's controls, the
    // title's start and the end-of-life screen's way back.
    static const std::set<std::string> movers = {"close_button",   "select_button",       "next_time_button",
                                                 "sure_next_time", "start_button",        "sprite_button",
                                                 "tips_button1",   "sure_select_deskill_button", "sure_add_point_button",
                                                 "skip_season_run_button"};
    if (quits.count(b.name)) return 0.12;
    if (movers.count(b.name)) return 6;
    return 1;
  }

  const button* choose() {
    if (buttons_.empty()) return nullptr;
    if (life_.want_continue) {
      for (const char* wanted : {"load_button", "load_save_button"}) {
        for (const auto& b : buttons_) {
          if (b.name == wanted) return &b;
        }
      }
    }
    std::vector<double> weights;
    for (const auto& b : buttons_) {
      // A life saved on disk is continued, not begun over.
      const bool over_a_saved_life = b.name == "start_button" && std::filesystem::exists(world_file());
      // In a battle a person mostly strikes once the skill is chosen, and seldom goes back.
      const bool back_in_battle = !battle_round_.empty() && b.caption == "返回";
      weights.push_back(over_a_saved_life ? 0 : back_in_battle ? 0.25 : weight_of(b));
    }
    if (std::all_of(weights.begin(), weights.end(), [](double w) { return w == 0; })) return nullptr;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return &buttons_.at(pick(random_));
  }

  // Time between presses: a frame or a few, or up to a second and a half.
  void run_time() {
    std::uniform_int_distribution<int> kind(0, 9);
    if (kind(random_) < 6) {
      send({{"cmd", "frames"}, {"n", std::uniform_int_distribution<int>(1, 4)(random_)}});
    } else {
      send({{"cmd", "advance"}, {"seconds", std::uniform_real_distribution<double>(0.1, 1.5)(random_)}});
    }
  }

  static bool refused_after_a_press(const std::string& refused) {
    for (const char* check : {"control hidden", "control disabled", "control not interactable", "control covered",
                              "no such control"}) {
      if (refused.rfind(check, 0) == 0) return true;
    }
    return false;
  }

  bool title_shown() const { return last_buttons_has("start_button") || last_buttons_has("load_save_button"); }

  // One press and the time after it, with every check; false when the life cannot go on.
  bool step() {
    if (!program_) start();
    if (!program_) return false;
    errors_in_life_ = false;
    if (!read_buttons()) return program_ended_unasked();
    // A life has begun once its game screen shows its controls; a creation left for the title
    // before that is no life, and is counted neither as begun nor as ended.
    if (life_.begun_pending && title_shown()) {
      life_.begun_pending = false;
      pending_transcript_.str({});
    }
    if (life_.begun_pending && (last_buttons_has("next_time_button") || last_buttons_has("save_data_button"))) {
      life_.begun_pending = false;
      life_.in_life = true;
      ++figures_.lives_begun;
      if (transcript_.is_open()) transcript_ << "\n===== 第" << figures_.lives_begun << "世 =====\n" << pending_transcript_.str();
      seen_log_lines_.clear();
      pending_transcript_.str({});
    }
    if (life_.in_life && title_shown() && !life_.want_continue && !std::filesystem::exists(world_file())) {
      ++figures_.lives_ended;
      life_.over = true;
      return true;
    }
    if (last_buttons_has("bug_button")) {
      fault("the error panel shows");
      return give_up();
    }
    if (transcript_.is_open() && (life_.in_life || life_.begun_pending)) write_event_panel();
    const button* chosen = choose();
    if (!chosen) {
      if (++idle_steps_ > 600) {
        fault("nothing to press for 600 s of game time");
        return give_up();
      }
      send({{"cmd", "advance"}, {"seconds", 1.0}});
      read_log();
      return !errors_in_life_ || give_up();
    }
    idle_steps_ = 0;
    const button pressed = *chosen;
    if (transcript_.is_open() && pressed.name == "select_button") transcript() << "  → " << pressed.caption << '\n';
    const bool was_quit = pressed.name == "end_button" || pressed.name == "save_quit_data_button";
    const bool was_save = pressed.name == "save_data_button" || pressed.name == "save_quit_data_button";
    ++figures_.presses;
    ++life_.presses_since_year;
    // A tap as the page sends it: press, release and click; a button that acts while held (a
    // count that runs up) hears the first two, sometimes held down for a while. What the press
    // did may hide or cover the button (a tap anywhere skips the passing seasons): the page's
    // release and click are then refused by the same check, and the tap is over.
    auto answer = program_->send({{"cmd", "press"}, {"id", pressed.id}});
    if (!answer) return program_ended_unasked();
    if (!answer->value("ok", false)) {
      fault("pressing " + pressed.name + " (" + pressed.caption + ") failed: " + answer->value("error", ""));
    }
    if (std::bernoulli_distribution(0.1)(random_)) {
      send({{"cmd", "frames"}, {"n", std::uniform_int_distribution<int>(5, 90)(random_)}});
    }
    for (const char* input : {"release", "click"}) {
      answer = program_->send({{"cmd", input}, {"id", pressed.id}});
      if (!answer) return program_ended_unasked();
      if (answer->value("ok", false)) continue;
      const std::string refused = answer->value("error", "");
      if (refused_after_a_press(refused)) break;
      // A button that acts only while held has no click of its own.
      if (refused.find("the click reached no listener") != std::string::npos) break;
      fault(std::string(input) + " on " + pressed.name + " (" + pressed.caption + ") failed: " + refused);
      break;
    }
    if (pressed.name == "start_button") life_.begun_pending = true;
    if (pressed.name == "load_button") {
      life_.want_continue = false;
      ++figures_.lives_continued;
    }
    if (was_quit) return after_quit(pressed.name);
    run_time();
    read_log();
    if (!program_) return program_ended_unasked();
    if (life_.in_life) {
      const std::string calendar = read_calendar();
      if (!calendar.empty() && calendar != life_.calendar) {
        if (transcript_.is_open()) transcript_ << "\n【" << calendar << "】\n";
        if (!life_.calendar.empty()) ++figures_.years;
        life_.calendar = calendar;
        life_.presses_since_year = 0;
      }
      // A battle is a year's work of its own: each round it passes is progress. A weak fighter
      // may need a thousand rounds or more to wear a strong one down, two presses a round.
      if (!battle_round_.empty() && battle_round_ != life_.battle_round) life_.presses_since_year = 0;
      life_.battle_round = battle_round_;
      if (life_.presses_since_year > settings_.stuck_presses) {
        fault("no year has passed in " + std::to_string(settings_.stuck_presses) + " presses; last pressed " +
              pressed.name + " (" + pressed.caption + ")");
        return give_up();
      }
      check_autosave(was_save);
    }
    return !errors_in_life_ || give_up();
  }

  // Where the transcript goes: the file once the life has begun, a buffer before (the openings
  // come before the game screen's controls, and a creation left for the title is no life).
  std::ostream& transcript() {
    if (life_.begun_pending && !life_.in_life) return pending_transcript_;
    return transcript_;
  }

  // The message log's lines that were not on the screen at the last look.
  void write_log_lines(const std::string& log) {
    std::set<std::string> shown;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("【", 0) != 0) continue;
      if (!seen_log_lines_.count(line)) transcript() << "  · " << line << '\n';
      shown.insert(line);
    }
    seen_log_lines_ = std::move(shown);
  }

  // The event panel on the screen, once: its text and the answers' captions.
  void write_event_panel() {
    std::vector<std::string> answers;
    for (const auto& b : buttons_) {
      if (b.name == "select_button") answers.push_back(b.caption);
    }
    // A battle's command rows are no event.
    if (answers.empty() || !battle_round_.empty()) return;
    auto shown = send({{"cmd", "texts"}});
    if (!shown) return;
    // The event's text is set as a paragraph, indented by two wide spaces; the longest such text
    // is the panel's (the message log's lines begin with their category instead).
    std::string text;
    for (const auto& t : shown->at("texts")) {
      const std::string one = t.get<std::string>();
      if (one.rfind("\u3000\u3000", 0) == 0 && one.size() > text.size()) text = one;
    }
    if (text.empty()) return;
    if (text == last_event_text_) return;
    last_event_text_ = text;
    transcript() << text << '\n';
    for (const auto& answer : answers) transcript() << "  [" << answer << "]\n";
  }

  // A fault stops the life: the program goes, with its life, and the next life starts afresh.
  bool give_up() {
    if (program_) {
      program_->kill_now();
      program_.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(life_folder(), ignored);
    life_.over = true;
    return false;
  }

  bool program_ended_unasked() {
    if (!program_) return false;
    if (program_->timed_out()) return give_up();
    const auto code = program_->wait(std::chrono::seconds(60));
    if (code == 0 && life_.in_life && !std::filesystem::exists(world_file())) {
      // The life left its world, and the program with it: that life is over.
      finish_program("the life left the world");
      ++figures_.lives_ended;
      life_.over = true;
      return true;
    }
    if (code == 0) {
      // The game's own quit at the end of a wait (a quit control pressed earlier).
      finish_program("a quit");
      return true;
    }
    finish_program("a command");
    return give_up();
  }

  // A quit control was pressed: time runs until the program ends (a save that failed keeps it
  // running, and play goes on), then it starts again on the same folder and the life continues.
  bool after_quit(const std::string& control) {
    for (int second = 0; second < 30 && program_; ++second) {
      auto answer = program_->send({{"cmd", "advance"}, {"seconds", 1.0}});
      if (!answer) {
        finish_program("pressing " + control);
        return !errors_in_life_ || give_up();
      }
    }
    read_log();
    return !errors_in_life_ || give_up();
  }

  // A save that the game wrote by itself is continued by a fresh start into the very world on
  // disk: the start continues it and saves at once, and the two saves must read the same.
  void check_autosave(bool a_control_saved) {
    const auto time = world_file_time();
    if (time == last_world_time_) return;
    if (std::filesystem::exists(life_folder() / "savedate.bin.saving")) return;  // not finished yet
    last_world_time_ = time;
    if (a_control_saved || life_.reload_checks_left <= 0 || !time) return;
    // The world is read once the program has ended: a save that was handed to the writer before
    // the quit, and not yet begun when the file changed, is written on the way out, and that is
    // the world the continue reads.
    send({{"cmd", "quit"}});
    finish_program("the driver's quit");
    std::optional<std::string> before;
    try {
      before = saved_world();
    } catch (const std::exception& failure) {
      fault(std::string("the autosave cannot be read: ") + failure.what());
      return;
    }
    const std::filesystem::path kept_before = settings_.data.parent_path() / "autosave-before-continue";
    if (!settings_.keep_faults.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(kept_before, ignored);
      std::filesystem::copy(life_folder(), kept_before, std::filesystem::copy_options::recursive, ignored);
    }
    start();
    if (!press_named("load_save_button") || !press_named("load_button")) {
      fault("a fresh start does not continue the autosaved life");
      return;
    }
    life_.want_continue = false;
    ++figures_.lives_continued;
    send({{"cmd", "frames"}, {"n", 120}});  // past the continue's wait, and the events it reopens
    read_buttons();
    if (!last_buttons_has("save_data_button")) return;  // the continue reopened an event over the controls
    send({{"cmd", "click"}, {"name", "save_data_button"}});
    if (!wait_for_save()) {
      fault("the continued life's save never reached the disk");
      return;
    }
    ++figures_.reload_checks;
    --life_.reload_checks_left;
    std::optional<std::string> after;
    try {
      after = saved_world();
    } catch (const std::exception& failure) {
      fault(std::string("the continued life's save cannot be read: ") + failure.what());
      return;
    }
    if (before) before = served_as_continued(*before);
    if (before == after) return;
    std::string kept;
    if (!settings_.keep_faults.empty()) {
      const auto folder = settings_.keep_faults / ("seed-" + std::to_string(settings_.seed) + "-press-" + std::to_string(figures_.presses));
      std::error_code failed;
      std::filesystem::create_directories(folder, failed);
      if (!failed) std::filesystem::copy(kept_before, folder, std::filesystem::copy_options::recursive, failed);
      kept = failed ? " (its folder could not be kept: " + failed.message() + ")"
                    : " (the life's folder before the continue is kept in " + folder.string() + ")";
    }
    fault("the autosave does not continue into an equal world: " + first_difference(before, after) + kept);
  }

  // The saved world as a continue leaves it before anything else can happen: the continue serves
  // the event queue at once, and entries that open nothing (skip codes) are gone when it is done.
  static std::string served_as_continued(const std::string& saved) {
    auto world = nlohmann::json::parse(saved, nullptr, false);
    if (world.is_discarded() || !world.contains("next_event") || !world.at("next_event").is_array()) return saved;
    auto& queue = world.at("next_event");
    constexpr int skip_code = -4;
    std::size_t skipped = 0;
    while (skipped < queue.size() && queue.at(skipped) == skip_code) ++skipped;
    if (skipped == 0) return saved;
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(skipped));
    return game::json::to_text(game::json::from_text<game::special_value>(world.dump()));
  }

  bool wait_for_save() {
    const auto from = last_world_time_;
    for (int i = 0; i < 40 && program_; ++i) {
      send({{"cmd", "advance"}, {"seconds", 0.25}});
      const auto time = world_file_time();
      if (time && time != from && !std::filesystem::exists(life_folder() / "savedate.bin.saving")) {
        last_world_time_ = time;
        return true;
      }
    }
    return false;
  }

  static std::string first_difference(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return "one of them is missing";
    std::size_t at = 0;
    while (at < a->size() && at < b->size() && a->at(at) == b->at(at)) ++at;
    const std::size_t from = at < 200 ? 0 : at - 200;
    return "saved …" + a->substr(from, 400) + "… continued and saved …" + b->substr(from, 400) + "…";
  }

  // Presses the named control once it can be pressed, closing tutorials over it and running time
  // while nothing else can be pressed; false if it never comes.
  bool press_named(const std::string& name) {
    for (int i = 0; i < 60 && program_; ++i) {
      if (!read_buttons()) return false;
      if (last_buttons_has(name)) {
        auto answer = send({{"cmd", "click"}, {"name", name}});
        send({{"cmd", "frames"}, {"n", 3}});
        read_log();
        return answer && answer->value("ok", false);
      }
      if (last_buttons_has("close_button")) {
        send({{"cmd", "click"}, {"name", "close_button"}});
      } else {
        send({{"cmd", "advance"}, {"seconds", 0.5}});
      }
    }
    return false;
  }

  // Saves, then presses the save control again and kills the program while it saves; checks the
  // files left: the world file reads whole, and a fresh start continues the life at its year.
  bool kill_once() {
    // A clean save first, so that the files on disk are known.
    if (!read_buttons() || !last_buttons_has("save_data_button")) return true;
    // A save already on its way has taken the control's listener until it is written.
    auto pressed = program_->send({{"cmd", "click"}, {"name", "save_data_button"}});
    if (!pressed || !pressed->value("ok", false)) return true;
    if (!wait_for_save()) {
      fault("a save never reached the disk");
      return give_up();
    }
    std::optional<std::string> before;
    try {
      before = saved_world();
    } catch (const std::exception& failure) {
      fault(std::string("a finished save cannot be read: ") + failure.what());
      return give_up();
    }
    const std::string calendar_before = read_calendar();
    if (!program_ || !read_buttons() || !last_buttons_has("save_data_button")) return true;
    pressed = program_->send({{"cmd", "click"}, {"name", "save_data_button"}});
    if (!pressed || !pressed->value("ok", false)) return true;
    program_->write_line(nlohmann::json{{"cmd", "advance"}, {"seconds", 1.0}}.dump() + '\n');
    const auto saving = life_folder() / "savedate.bin.saving";
    if (std::bernoulli_distribution(0.5)(random_)) {
      // The moment the write begins, and a little after.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!std::filesystem::exists(saving) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random_)));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300'000)(random_)));
    }
    if (std::filesystem::exists(saving)) ++figures_.kills_mid_write;
    program_->kill_now();
    ++figures_.kills;
    const std::string err = program_->err();
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
      if (err.find(report) != std::string::npos) fault(std::string("sanitizer report (") + report + "): " + tail(err));
    }
    program_.reset();

    bool whole = true;
    std::optional<std::string> after;
    try {
      after = saved_world();
    } catch (const std::exception& failure) {
      fault(std::string("the files left by a kill during a save cannot be read: ") + failure.what());
      whole = false;
    }
    if (whole && !after) {
      fault("a kill during a save left no world file");
      whole = false;
    }
    start();
    if (whole && (!press_named("load_save_button") || !press_named("load_button"))) {
      fault("a fresh start after a kill during a save does not continue the life");
      whole = false;
    }
    if (whole) {
      life_.want_continue = false;
      ++figures_.lives_continued;
      send({{"cmd", "frames"}, {"n", 120}});  // past the continue's wait, and the events it reopens
      const std::string calendar = read_calendar();
      if (calendar != calendar_before) {
        fault("the life continued after a kill during a save is at " + calendar + ", not at " + calendar_before);
        whole = false;
      }
      life_.calendar = calendar;
      life_.presses_since_year = 0;
    }
    if (!whole) {
      ++figures_.torn;
      return give_up();
    }
    return true;
  }

  monkey_settings settings_;
  std::mt19937_64 random_;
  monkey_figures figures_;
  std::optional<driven_lifesim> program_;
  std::vector<button> buttons_;
  std::ofstream transcript_;
  std::ostringstream pending_transcript_;
  std::set<std::string> seen_log_lines_;
  std::string last_event_text_;
  life_state life_;
  std::optional<std::filesystem::file_time_type> last_world_time_;
  std::string battle_round_;
  long errors_logged_ = 0;
  long idle_steps_ = 0;
  bool errors_in_life_ = false;
};

}  // namespace app_test
