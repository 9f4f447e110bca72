#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// What kind of line the log stream carries; the error panel reacts to error and exception only.
enum class log_kind { log, warning, error, exception };

// The name a kind has in the log stream and the driver's answers ("log", "warning", ...).
const char* log_kind_name(log_kind kind);

// One line of the log stream: its text, where it happened, and its kind.
struct log_entry {
  log_kind kind = log_kind::log;
  std::string text;
  std::string context;
};

// The game's log stream. Lines go to every subscriber, on the thread that writes them (the main
// thread for all game code), and to standard error when echo is on.
class log {
public:
  using subscriber = std::function<void(const log_entry&)>;
  using token = std::uint64_t;

  static void info(std::string text, std::string context = {});
  static void warning(std::string text, std::string context = {});
  static void error(std::string text, std::string context = {});
  static void exception(std::string text, std::string context = {});
  static void write(log_entry entry);

  static token subscribe(subscriber listener);
  static void unsubscribe(token id);

  // Echo of warnings and errors to standard error; on by default, off in quiet tests.
  static void set_echo(bool on);
};

}  // namespace engine
