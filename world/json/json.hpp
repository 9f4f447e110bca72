#pragma once

#include <string>
#include <string_view>

#include "world/json/json_node.hpp"
#include "world/json/read_error.hpp"
#include "world/json/read_value.hpp"
#include "world/json/record_layout.hpp"
#include "world/json/text_writer.hpp"
#include "world/json/write_value.hpp"

namespace game::json {

// The compact JSON text of a record, list or value, as saves and content hold it.
template <class T>
std::string to_text(const T& value) {
  text_writer out;
  write_value(out, value);
  return out.take();
}

// A new value read from a JSON text: a record starts from its constructor's defaults (or is built
// through its declared constructor) and is then filled from the text. Throws read_error.
template <class T>
T from_text(std::string_view text) {
  const json_document parsed(text);
  return read_new<T>(parsed.root());
}

// Fills an existing value from a JSON text: members the text lacks keep their values, lists get
// the text's elements behind their own. Throws read_error.
template <class T>
void fill_from_text(std::string_view text, T& target) {
  const json_document parsed(text);
  read_into(parsed.root(), target);
}

}  // namespace game::json
