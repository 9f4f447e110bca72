#include "engine/errors.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include "engine/log.hpp"

namespace engine {

std::string type_name(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string log_current_exception(std::string_view context) {
  std::string text;
  try {
    throw;
  } catch (const std::exception& e) {
    text = type_name(typeid(e)) + ": " + e.what();
  } catch (...) {
    text = "unknown exception";
  }
  log::exception(text, std::string(context));
  return text;
}

namespace {

std::optional<std::string>& listener_failure() {
  thread_local std::optional<std::string> failure;
  return failure;
}

}  // namespace

void note_listener_failure(std::string text) {
  if (!listener_failure()) listener_failure() = std::move(text);
}

std::optional<std::string> take_listener_failure() { return std::exchange(listener_failure(), std::nullopt); }

}  // namespace engine
