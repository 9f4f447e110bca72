#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What a person did to a control, as a front-end posts it: the loop applies it at the start of
// the next frame. `number` carries a toggle (0/1), slider, scroll position or drop-down choice;
// `words` the text typed into an input.
struct input_event {
  enum class kind { click, press, release, toggle, slide, text, choice, scroll, pointer, audio_ended };
  kind what = kind::click;
  std::uint64_t target = 0;
  double number = 0;
  std::string words;
};

// The name of a kind in the front-ends' protocol ("click", "press", ...), and back.
const char* input_kind_name(input_event::kind what);
bool input_kind_from_name(const std::string& name, input_event::kind& what);

}  // namespace engine
