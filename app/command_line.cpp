/*
 * Turns the program's arguments into a filled command_line and supplies the help text. One pass
 * walks the arguments, splits off a value attached with '=', and matches the option by name;
 * numbers and the host go through checking helpers before they are stored. Bad input leaves by
 * std::invalid_argument, so a caller gets either complete options or none. When an option is
 * repeated, the last one wins.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace {

template <class Number>
Number read_number(const std::string& option, const std::string& text, Number low, Number high) {
  Number value{};
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "80x" parses as 80 and only the end
  // test rejects it. A number too big for the type shows up in failure, and a minus sign is
  // refused for unsigned types.
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(option + " needs a whole number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", not '" + text + "'");
  }
  return value;
}

// An address that the server can bind and the Host header can name: a wildcard would let the page
// be reached under names the guard does not know.
std::string read_host(const std::string& text) {
  // all_of is true for an empty range, hence the separate empty test.
  bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == ':' || c == '-';
  });
  if (!plain) throw std::invalid_argument("--host needs an address such as 192.168.1.20, not '" + text + "'");
  if (text == "0.0.0.0" || text == "::") {
    throw std::invalid_argument("--host needs the address the page is reached at, not the wildcard " + text);
  }
  return text;
}

}  // namespace

command_line parse_command_line(const std::vector<std::string>& arguments) {
  command_line options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string option = arguments[i];
    std::optional<std::string> attached;
    // Only the first '=' splits: "--data-dir=a=b" gives "--data-dir" and "a=b". "-h=1" stays whole
    // and ends as unknown.
    if (auto equals = option.find('='); option.starts_with("--") && equals != std::string::npos) {
      attached = option.substr(equals + 1);
      option.resize(equals);
    }
    // Taking the next argument advances the loop's own index, so call this at most once per
    // option. An attached value, even an empty one, leaves the index alone.
    auto value = [&]() -> std::string {
      if (attached) return *attached;
      if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " needs a value");
      return arguments[++i];
    };
    auto flag = [&](bool& target, bool on) {
      if (attached) throw std::invalid_argument(option + " takes no value");
      target = on;
    };
    if (option == "--help" || option == "-h") {
      flag(options.help, true);
    } else if (option == "--port") {
      options.port = read_number<int>(option, value(), 0, 65535);
    } else if (option == "--host") {
      options.host = read_host(value());
    } else if (option == "--data-dir") {
      options.data_dir = value();
    } else if (option == "--content-dir") {
      options.content_dir = value();
    } else if (option == "--seed") {
      options.seed = read_number<std::uint64_t>(option, value(), 0, UINT64_MAX);
    } else if (option == "--headless") {
      flag(options.headless, true);
    } else if (option == "--test-scene") {
      flag(options.test_scene, true);
    } else if (option == "--no-open") {
      flag(options.open_browser, false);
    } else {
      // No value was taken on this path, so i still points at the option as typed, '=' part
      // included.
      throw std::invalid_argument("unknown option '" + arguments[i] + "'");
    }
  }
  return options;
}

std::string command_line_help() {
  // The defaults shown here repeat the initialisers in command_line; change both together.
  return "Usage: lifesim [options]\n"
         "Plays the game in the web browser: prints the address (with its access token) and opens it.\n"
         "\n"
         "  --port N           serve on port N (default 8765; 0 takes a free port)\n"
         "  --host ADDR        serve on ADDR instead of 127.0.0.1, e.g. to play from a phone on the\n"
         "                     same network; the page then answers only to that address\n"
         "  --no-open          print the address but do not open a browser\n"
         "  --data-dir DIR     keep saves and progress in DIR (default $XDG_DATA_HOME/lifesim)\n"
         "  --content-dir DIR  read the content pack from DIR\n"
         "  --seed N           seed the random numbers, for a reproducible run\n"
         "  --headless         no server: read JSON commands on standard input, answer on standard output\n"
         "  --test-scene       start in the controls test scene instead of the game\n"
         "  --help             show this text\n";
}
