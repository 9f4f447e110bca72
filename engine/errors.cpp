#include "engine/errors.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/log.hpp"

namespace engine {

std::string type_name(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void log_current_exception(std::string_view context) {
  std::string text;
  try {
    throw;
  } catch (const std::exception& e) {
    text = type_name(typeid(e)) + ": " + e.what();
  } catch (...) {
    text = "unknown exception";
  }
  log::exception(std::move(text), std::string(context));
}

}  // namespace engine
