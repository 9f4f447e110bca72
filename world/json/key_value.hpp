#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

// A key with its value, as the game keeps dictionary entries in a list; its JSON form is
// {"Key":...,"Value":...}.
template <class Key, class Value>
struct key_value {
  Key key{};
  Value value{};

  bool operator==(const key_value&) const = default;
};

template <class Key, class Value>
constexpr auto lifesim_record_layout(std::type_identity<key_value<Key, Value>>) {
  using pair = key_value<Key, Value>;
  return json::layout<pair>(json::field("Key", &pair::key), json::field("Value", &pair::value));
}

}  // namespace game
