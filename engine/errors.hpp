#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

// Thrown when game code uses a handle whose target is gone: the error that the original engine
// reported for a missing reference, as an exception the engine's guards catch and log.
struct null_reference_error : std::logic_error {
  using std::logic_error::logic_error;
};

// The readable name of a type, for log contexts ("game::main_manager").
std::string type_name(const std::type_info& type);

// Writes the exception in flight to the log stream as an exception line with its context, and
// returns the line's text ("type: message").
std::string log_current_exception(std::string_view context);

// A listener that threw on this thread, as its exception's text; the first one counts until it is
// taken. The engine takes it before and after applying each input, so that the input's reply
// says the control's listener failed instead of calling the input done.
void note_listener_failure(std::string text);
std::optional<std::string> take_listener_failure();

// Runs one call from the engine into game code: an exception is logged with where it happened,
// and the caller goes on. Returns false when the call threw.
template <class F>
bool guarded(std::string_view context, F&& call) {
  try {
    std::forward<F>(call)();
    return true;
  } catch (...) {
    log_current_exception(context);
    return false;
  }
}

}  // namespace engine
