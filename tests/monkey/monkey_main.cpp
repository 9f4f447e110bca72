// The random player as a program of its own, for long runs on the release build:
//   lifesim_monkey [--binary PATH] [--seed N] [--data DIR] [--kills N] [--transcript FILE] [LIVES]
// plays LIVES lives (default 1) of the program it was built with (or PATH) on a data folder of
// its own, then, with --kills, kills the program N times while it saves; it prints its figures
// and every fault it found, and exits 1 when it found any. With --transcript it also writes the
// texts the lives met to FILE; with --keep-faults an autosave that does not continue into an
// equal world leaves its life's folder, as it was before the continue, under DIR.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "engine/app.hpp"
#include "engine/settings.hpp"
#include "tests/monkey/monkey.hpp"

int main(int argc, char** argv) {
  app_test::monkey_settings settings;
  long lives = 1;
  int kills = 0;
  std::filesystem::path data;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string argument = argv[i];
      const auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(argument + " needs a value");
        return argv[++i];
      };
      if (argument == "--binary") {
        settings.binary = value();
      } else if (argument == "--seed") {
        settings.seed = std::stoull(value());
      } else if (argument == "--data") {
        data = value();
      } else if (argument == "--kills") {
        kills = std::stoi(value());
      } else if (argument == "--keep-faults") {
        settings.keep_faults = value();
      } else if (argument == "--transcript") {
        settings.transcript = value();
      } else if (argument == "--reload-checks") {
        settings.reload_checks_per_life = std::stoi(value());
      } else {
        lives = std::stol(argument);
      }
    }
  } catch (const std::exception& wrong) {
    std::cerr << "usage: lifesim_monkey --binary PATH [--seed N] [--data DIR] [--kills N] [--reload-checks N] [--transcript FILE] [--keep-faults DIR] [LIVES]\n"
              << wrong.what() << '\n';
    return 2;
  }
  if (settings.binary.empty()) settings.binary = LIFESIM_BINARY;
  const bool own_folder = data.empty();
  if (own_folder) {
    std::random_device seed;
    data = std::filesystem::temp_directory_path() / ("lifesim-monkey-" + std::to_string(seed()) + std::to_string(seed()));
  }
  std::filesystem::create_directories(data);
  settings.data = data / "data";
  // The saves are read here as the program reads them: with the shipped settings' key.
  engine::app::set_persistent_data_path(settings.data);
  engine::app::set_content_path(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content");
  engine::settings::load(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content" / "settings.ini");

  app_test::monkey player(settings);
  for (long life = 0; life < lives; ++life) {
    player.play_life();
    if ((life + 1) % 10 == 0) std::cerr << "after " << life + 1 << " lives: " << player.figures().summary() << '\n';
  }
  if (kills > 0) player.kill_during_saves(kills);
  player.stop();
  const auto& figures = player.figures();
  for (const auto& error : figures.errors) std::cout << "error: " << error << '\n';
  std::cout << figures.summary() << '\n';
  std::cout << "figures " << figures.lives_begun << ' ' << figures.lives_continued << ' ' << figures.lives_ended << ' '
            << figures.presses << ' ' << figures.years << ' ' << figures.kills << ' ' << figures.kills_mid_write << ' ' << figures.torn << ' '
            << figures.errors.size() << '\n';
  if (own_folder) {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  return figures.errors.empty() ? 0 : 1;
}
