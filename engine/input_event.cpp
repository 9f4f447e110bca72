#include "engine/input_event.hpp"

#include <array>
#include <utility>

namespace engine {
namespace {
using kind = input_event::kind;
constexpr std::array<std::pair<kind, const char*>, 10> names{{
    {kind::click, "click"},
    {kind::press, "press"},
    {kind::release, "release"},
    {kind::toggle, "toggle"},
    {kind::slide, "slide"},
    {kind::text, "text"},
    {kind::choice, "choice"},
    {kind::scroll, "scroll"},
    {kind::pointer, "pointer"},
    {kind::audio_ended, "audio_ended"},
}};
}  // namespace

const char* input_kind_name(input_event::kind what) {
  for (auto& [k, name] : names) {
    if (k == what) return name;
  }
  return "click";
}

bool input_kind_from_name(const std::string& name, input_event::kind& what) {
  for (auto& [k, text] : names) {
    if (name == text) {
      what = k;
      return true;
    }
  }
  return false;
}

}  // namespace engine
