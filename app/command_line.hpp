#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asked of the program.
struct command_line {
  std::string host = "127.0.0.1";
  int port = 8765;
  std::optional<std::string> data_dir;
  std::optional<std::string> content_dir;
  std::optional<std::uint64_t> seed;
  bool headless = false;
  bool test_scene = false;
  bool open_browser = true;
  bool help = false;
};

// Reads the arguments after the program's name; throws std::invalid_argument with a message for
// an unknown option, a missing value or a value out of range.
command_line parse_command_line(const std::vector<std::string>& arguments);

// The text of --help: every option and what it does.
std::string command_line_help();
