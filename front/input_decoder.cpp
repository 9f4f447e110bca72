/*
 * Turns one input of the page into an engine::input_event, or into a sentence that says why it was
 * refused. decode_input checks the length and parses the text; decode_input_object does the rest
 * and can also be given JSON that is already parsed. The kind is read first, because it decides
 * which members must be there and how the value is read. The first problem found ends the decoding
 * and is returned as text.
 */
#include "front/input_decoder.hpp"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace front {
namespace {

using nlohmann::json;
using kind = engine::input_event::kind;

decoded_input failure(std::string why) { return {std::nullopt, std::move(why)}; }

// Which members an input of a kind carries besides "kind".
std::set<std::string> members_of(kind what) {
  switch (what) {
    // The empty set means that a pointer input with any member besides "kind" is refused.
    case kind::pointer: return {};
    case kind::text: return {"id", "text"};
    case kind::toggle:
    case kind::slide:
    case kind::scroll:
    case kind::choice: return {"id", "value"};
    case kind::click:
    case kind::press:
    case kind::release:
    case kind::audio_ended: return {"id"};
  }
  return {};
}

// Returns the problem, or nothing once event.number is set: here an empty optional means success.
// A toggle becomes 1 or 0.
std::optional<std::string> read_value(kind what, const json& value, engine::input_event& event) {
  switch (what) {
    case kind::toggle:
      if (value.is_boolean()) {
        event.number = value.get<bool>() ? 1 : 0;
        return std::nullopt;
      }
      return "a toggle's value is true or false";
    case kind::choice:
      // The parser keeps -1 as signed and 1.0 as a float, so both fail the unsigned test; the
      // upper bound keeps the index within an int.
      if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
        event.number = static_cast<double>(value.get<std::uint64_t>());
        return std::nullopt;
      }
      return "a choice's value is the index of an option";
    // Slide and scroll come here; the remaining kinds have no "value" member, so they are never
    // passed in.
    default:
      if (value.is_number() && std::isfinite(value.get<double>())) {
        event.number = value.get<double>();
        return std::nullopt;
      }
      return "the value is a finite number";
  }
}

}  // namespace

decoded_input decode_input(std::string_view body) {
  if (body.size() > input_body_limit) return failure("input too long: at most " + std::to_string(input_body_limit) + " bytes");
  // The last argument turns exceptions off: broken text comes back as a discarded value.
  json message = json::parse(body.begin(), body.end(), nullptr, false);
  if (message.is_discarded()) return failure("input is not JSON");
  return decode_input_object(message);
}

decoded_input decode_input_object(const json& message) {
  if (!message.is_object()) return failure("input is a JSON object");
  auto kind_member = message.find("kind");
  if (kind_member == message.end() || !kind_member->is_string()) return failure("input needs a \"kind\" string");
  engine::input_event event;
  if (!engine::input_kind_from_name(kind_member->get<std::string>(), event.what)) {
    return failure("unknown input kind: " + kind_member->get<std::string>());
  }
  auto wanted = members_of(event.what);
  // Extra members are looked for before missing ones: {"kind":"click","value":1} is refused for
  // its "value", not for the "id" it lacks.
  for (auto& [name, value] : message.items()) {
    if (name != "kind" && !wanted.contains(name)) return failure("unexpected member \"" + name + "\" in a " + kind_member->get<std::string>() + " input");
  }
  for (auto& name : wanted) {
    if (!message.contains(name)) return failure("a " + kind_member->get<std::string>() + " input needs \"" + name + "\"");
  }
  if (wanted.contains("id")) {
    auto& id = message.at("id");
    if (!id.is_number_unsigned() || id.get<std::uint64_t>() == 0) return failure("\"id\" is an object id, a whole number above 0");
    event.target = id.get<std::uint64_t>();
  }
  if (wanted.contains("value")) {
    if (auto problem = read_value(event.what, message.at("value"), event)) return failure(*problem);
  }
  if (wanted.contains("text")) {
    auto& words = message.at("text");
    if (!words.is_string()) return failure("\"text\" is a string");
    event.words = words.get<std::string>();
  }
  return {event, {}};
}

}  // namespace front
