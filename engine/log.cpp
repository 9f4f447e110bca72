#include "engine/log.hpp"

#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct log_state {
  std::recursive_mutex lock;
  std::vector<std::pair<log::token, log::subscriber>> subscribers;
  log::token next = 1;
  bool echo = true;
};

log_state& state() {
  static log_state s;
  return s;
}

}  // namespace

const char* log_kind_name(log_kind kind) {
  switch (kind) {
    case log_kind::log: return "log";
    case log_kind::warning: return "warning";
    case log_kind::error: return "error";
    case log_kind::exception: return "exception";
  }
  return "log";
}

void log::info(std::string text, std::string context) {
  write({log_kind::log, std::move(text), std::move(context)});
}
void log::warning(std::string text, std::string context) {
  write({log_kind::warning, std::move(text), std::move(context)});
}
void log::error(std::string text, std::string context) {
  write({log_kind::error, std::move(text), std::move(context)});
}
void log::exception(std::string text, std::string context) {
  write({log_kind::exception, std::move(text), std::move(context)});
}

void log::write(log_entry entry) {
  std::vector<std::pair<token, subscriber>> listeners;
  bool echo = false;
  {
    std::lock_guard guard(state().lock);
    listeners = state().subscribers;  // a subscriber may subscribe or leave while we call
    echo = state().echo;
  }
  if (echo && entry.kind != log_kind::log) {
    std::cerr << '[' << log_kind_name(entry.kind) << "] " << entry.text;
    if (!entry.context.empty()) std::cerr << " (" << entry.context << ')';
    std::cerr << '\n';
  }
  for (auto& [id, listener] : listeners) {
    // A subscriber that throws must not silence the others, nor log again (that could loop).
    try {
      listener(entry);
    } catch (...) {
      if (echo) std::cerr << "[error] a log subscriber failed\n";
    }
  }
}

log::token log::subscribe(subscriber listener) {
  std::lock_guard guard(state().lock);
  token id = state().next++;
  state().subscribers.emplace_back(id, std::move(listener));
  return id;
}

void log::unsubscribe(token id) {
  std::lock_guard guard(state().lock);
  auto& list = state().subscribers;
  std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void log::set_echo(bool on) {
  std::lock_guard guard(state().lock);
  state().echo = on;
}

}  // namespace engine
