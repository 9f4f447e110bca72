// The page's input messages under libFuzzer, through the decoder that the page's socket and the
// headless driver share. A message either decodes to an input or is refused with words; an input
// that decodes is written again as the page would send it, and that message decodes to the same
// input.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/input_event.hpp"
#include "front/input_decoder.hpp"

namespace {

using nlohmann::json;
using kind = engine::input_event::kind;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "page input fault: %s\n", what.c_str());
  std::abort();
}

// The message the page posts for an input.
json message_of(const engine::input_event& event) {
  json message = {{"kind", engine::input_kind_name(event.what)}};
  switch (event.what) {
    case kind::pointer: break;
    case kind::click:
    case kind::press:
    case kind::release:
    case kind::audio_ended: message["id"] = event.target; break;
    case kind::toggle: message = {{"kind", "toggle"}, {"id", event.target}, {"value", event.number != 0}}; break;
    case kind::choice:
      message = {{"kind", "choice"}, {"id", event.target}, {"value", static_cast<std::uint64_t>(event.number)}};
      break;
    case kind::slide:
    case kind::scroll: message["id"] = event.target; message["value"] = event.number; break;
    case kind::text: message["id"] = event.target; message["text"] = event.words; break;
  }
  return message;
}

bool same_number(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a == b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  front::decoded_input first;
  try {
    first = front::decode_input(body);
  } catch (const std::exception& error) {
    fault(std::string("decoding threw instead of refusing: ") + error.what());
  }
  if (!first.event) {
    if (first.error.empty()) fault("a refusal without words");
    return 0;
  }
  std::string again;
  try {
    again = message_of(*first.event).dump();
  } catch (const std::exception& error) {
    fault(std::string("a decoded input cannot be written again: ") + error.what());
  }
  const front::decoded_input second = front::decode_input(again);
  if (!second.event) fault("the input written again is refused: " + again + " (" + second.error + ")");
  const engine::input_event& a = *first.event;
  const engine::input_event& b = *second.event;
  if (a.what != b.what || a.target != b.target || !same_number(a.number, b.number) || a.words != b.words) {
    fault("decode, write, decode differs: " + std::string(body) + " -> " + again);
  }
  return 0;
}
