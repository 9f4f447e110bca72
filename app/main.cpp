#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/start_check.hpp"
#include "scenes/game_scenes.hpp"
#include "engine/app.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/stop_hold.hpp"
#include "front/access_token.hpp"
#include "front/browser_launcher.hpp"
#include "front/frame_loop.hpp"
#include "front/headless_driver.hpp"
#include "front/snapshot.hpp"
#include "front/test_scene.hpp"
#include "front/web_server.hpp"

namespace {

// The game's name, as the page's title shows it.
constexpr const char* game_name = "百世问道";

// A set-up fault that the checked start found: one line, and the program ends without serving.
struct start_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How many stop signals came. The first asks the game to stop, which first finishes every save
// begun; a second one ends the program at once.
std::atomic<int> stops_asked{0};
// /dev/null, open from the start: on a stop it takes the place of standard input, so that the
// headless driver reads the end of its commands even when the signal came while it was busy.
int quiet_input = -1;

// Only async-signal-safe calls from here to the end of on_stop_signal.
void tell(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

void tell_count(int count) {
  char digits[16];
  int at = static_cast<int>(sizeof digits);
  digits[--at] = '\0';
  unsigned value = count < 0 ? 0u : static_cast<unsigned>(count);
  do {
    digits[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 && at > 0);
  tell(digits + at);
}

void on_stop_signal(int signal) {
  if (stops_asked.fetch_add(1) == 0) {
    engine::app::quit();
    if (quiet_input >= 0) ::dup2(quiet_input, STDIN_FILENO);
    return;
  }
  const int unfinished = engine::stop_hold::held();
  if (unfinished == 0) {
    tell("lifesim: stopped at once; nothing was left unsaved\n");
  } else {
    tell("lifesim: stopped at once; not saved: ");
    tell_count(unfinished);
    tell(unfinished == 1 ? " save of the life that had begun" : " saves of the life that had begun");
    tell(" (the life folder keeps the save before)\n");
  }
  ::_exit(128 + signal);
}

// Ctrl-C, a polite kill and a closed terminal end the frame loop (or the headless session), so
// the program finishes its saves, closes the server and exits cleanly.
void on_stop_signals() {
  quiet_input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read of the next command is cut short by the signal.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Before the program stops, every save already begun runs to its end: the wait before it passes
// on frames that take no real time, and its writing is waited for. A stop with nothing begun
// runs no frame.
void finish_saves(engine::runtime& rt) {
  if (engine::stop_hold::held() == 0) return;
  std::cerr << "lifesim: finishing the save before stopping (a second Ctrl-C stops at once, unsaved)" << std::endl;
  rt.set_frames_wait_for_background(true);
  // A save needs well under a second of game time; a routine that never ends is not waited for.
  constexpr int most_frames = 60 * 30;
  for (int i = 0; i < most_frames && engine::stop_hold::held() > 0; ++i) rt.frame(1.0 / 60);
  if (const int unfinished = engine::stop_hold::held(); unfinished > 0) {
    std::cerr << "lifesim: " << unfinished << " save(s) did not finish in time and were not written" << std::endl;
  }
}

// Past a file-size limit (ulimit -f) a write would end the program; ignored, the write fails with
// EFBIG instead, and the save says it failed, as it does on a full disk.
void ignore_file_size_signal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}

std::string page_address(const std::string& host, int port, const std::string& token) {
  std::string shown_host = host.find(':') == std::string::npos ? host : "[" + host + "]";
  return "http://" + shown_host + ":" + std::to_string(port) + "/?token=" + token;
}

// Serves the page and runs the frames in real time until the game or a signal asks to quit; then
// tells the open pages that the game has ended.
int serve(engine::runtime& rt, const command_line& options) {
  std::string token = front::make_access_token();
  // The pack's own pictures and sounds, then what the build made for it (the music).
  front::media_folders media = {engine::app::content_path(), LIFESIM_BUILT_MEDIA_DIR};
  front::web_server server(
      [&rt](engine::input_event event, engine::input_reply reply) { rt.post_input(std::move(event), std::move(reply)); },
      media, token, game_name);
  int port = server.bind(options.host, options.port);
  rt.add_frame_end_listener([&] { server.publish(front::snapshot_text(rt)); });
  server.publish(front::snapshot_text(rt));
  server.start();
  std::string address = page_address(options.host, port, token);
  std::cout << "lifesim: play at " << address << std::endl;
  if (options.open_browser) front::open_in_browser(address);
  engine::app::reset_quit();
  // Real time: the frames never wait for a save being written; its routine looks for it.
  rt.set_frames_wait_for_background(false);
  front::run_frame_loop(rt);
  // Before the farewell, so that the open pages still see how the save came out.
  finish_saves(rt);
  server.farewell();
  server.stop();
  return 0;
}

int run(const command_line& options) {
  if (options.data_dir) {
    // An empty path would quietly stand for some other folder than the one the player meant.
    if (options.data_dir->empty()) throw start_error("--data-dir needs a folder, not an empty path");
    engine::app::set_persistent_data_path(*options.data_dir);
  }
  if (options.content_dir) engine::app::set_content_path(*options.content_dir);
  if (auto problem = check_data_folder(engine::app::persistent_data_path())) throw start_error(*problem);
  std::optional<game::checked_pack> read_pack;
  if (auto problem = check_content_folder(engine::app::content_path(), read_pack)) throw start_error(*problem);
  // The manager takes the pack as read and checked here, instead of reading it again.
  if (read_pack) game::hand_over_checked_pack(std::move(*read_pack));
  engine::settings::load(engine::app::content_path() / "settings.ini");
  if (auto problem = check_settings()) throw start_error(*problem);
  engine::app::set_debug_build(engine::settings::get_flag("debug_build", false));
  if (options.seed) engine::random::seed(*options.seed);

  engine::runtime rt;
  if (options.test_scene) {
    front::register_test_scene(rt);
  } else {
    game::register_game_scenes(rt);
  }
  rt.start(0);
  on_stop_signals();
  if (options.headless) {
    front::headless_driver driver(rt);
    driver.run(std::cin, std::cout);
    finish_saves(rt);
    return 0;
  }
  return serve(rt, options);
}

}  // namespace

int main(int argc, char** argv) {
  command_line options;
  try {
    options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "lifesim: " << e.what() << "\n(lifesim --help lists the options)\n";
    return 2;
  }
  if (options.help) {
    std::cout << command_line_help();
    return 0;
  }
  ignore_file_size_signal();
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::cerr << "lifesim: " << e.what() << '\n';
    return 1;
  }
}
