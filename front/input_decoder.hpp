#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/input_event.hpp"

namespace front {

// The largest input body the page may post; a person's input is a few dozen bytes.
constexpr std::size_t input_body_limit = 16 * 1024;

// An input event read from the page, or why it could not be read.
struct decoded_input {
  std::optional<engine::input_event> event;
  std::string error;
};

// Reads one input as the page posts it:
//   {"kind": "click"|"press"|"release"|"audio_ended", "id": N}
//   {"kind": "toggle", "id": N, "value": true|false}
//   {"kind": "slide"|"scroll", "id": N, "value": number}
//   {"kind": "choice", "id": N, "value": index}
//   {"kind": "text", "id": N, "text": "..."}
//   {"kind": "pointer"}
// Anything else (not JSON, unknown kind or member, missing or mistyped member, too long) is an error.
// The page's socket and the headless driver both read every input through here, so a value of
// the wrong type gets the same error from both.
decoded_input decode_input(std::string_view body);
decoded_input decode_input_object(const nlohmann::json& message);

}  // namespace front
