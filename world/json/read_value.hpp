#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/clock.hpp"
#include "world/json/date_time_text.hpp"
#include "world/json/json_node.hpp"
#include "world/json/misfit.hpp"
#include "world/json/number_text.hpp"
#include "world/json/record_layout.hpp"
#include "world/json/value_traits.hpp"

namespace game::json {

template <class T>
void read_into(const json_node& node, T& target);
template <class T>
T read_new(const json_node& node);

// Names of members that the constructor has already consumed, which filling must not set again.
using consumed_names = std::span<const std::string_view>;

[[noreturn]] inline void reject(const json_node& node, std::string_view expected) {
  throw misfit("expected " + std::string(expected) + ", got " + std::string(describe(node.type)));
}

inline void expect(const json_node& node, json_node::kind type) {
  if (node.type != type) reject(node, describe(type));
}

// Reads a member's value, naming the member in any fault found below it.
template <class T>
void read_member(const json_node& value, std::string_view name, T& target) {
  try {
    read_into(value, target);
  } catch (const misfit& fault) {
    throw fault.within(name);
  }
}

inline bool is_consumed(consumed_names consumed, std::string_view name) {
  for (std::string_view taken : consumed) {
    if (taken == name) return true;
  }
  return false;
}

template <class Record, class Owner, class Member>
void read_entry(const json_node& object, Record& record, const field_entry<Owner, Member>& entry,
                consumed_names consumed, std::size_t& cursor) {
  if constexpr (!is_back_reference<Member>) {
    if (is_consumed(consumed, entry.name)) return;
    if (const json_node* value = object.find_member(entry.name, cursor)) {
      read_member(*value, entry.name, record.*entry.member);
    }
  }
}

// Properties, ignored fields and constructors set nothing while a record is filled.
template <class Record, class Entry>
void read_entry(const json_node&, Record&, const Entry&, consumed_names, std::size_t&) {}

template <class Record>
void fill_record(const json_node& object, Record& record, consumed_names consumed);

template <class Record, class Base>
void read_entry(const json_node& object, Record& record, const base_entry<Base>&, consumed_names consumed,
                std::size_t&) {
  fill_record(object, static_cast<Base&>(record), consumed);
}

// Sets the record's declared fields from the object's members of the same names.
template <class Record>
void fill_record(const json_node& object, Record& record, consumed_names consumed) {
  expect(object, json_node::kind::object);
  std::size_t cursor = 0;
  std::apply([&](const auto&... entry) { (read_entry(object, record, entry, consumed, cursor), ...); },
             layout_of<Record>().entries);
}

// One constructor argument: the member of that name read as the argument's type, or the type's
// default when the text lacks it.
template <class Argument>
Argument constructor_argument(const json_node& object, std::string_view name) {
  std::size_t cursor = 0;
  const json_node* value = object.find_member(name, cursor);
  if (value == nullptr) return Argument{};
  try {
    return read_new<Argument>(*value);
  } catch (const misfit& fault) {
    throw fault.within(name);
  }
}

// Passes the constructor its arguments, then sets the members that it did not take.
template <class Record, class... Arguments, std::size_t... Index>
Record construct(const json_node& object, const constructor_entry<Arguments...>& entry,
                 std::index_sequence<Index...>) {
  Record built(constructor_argument<Arguments>(object, entry.names.at(Index))...);
  fill_record(object, built, entry.names);
  return built;
}

// The constructor entry among a record's entries.
template <class First, class... Rest>
constexpr auto find_constructor(const First& first, const Rest&... rest) {
  if constexpr (is_constructor_entry<First>) {
    return first;
  } else {
    return find_constructor(rest...);
  }
}

// A record built through its declared constructor, its other members set afterwards.
template <class Record>
Record construct_record(const json_node& object) {
  expect(object, json_node::kind::object);
  const auto entry =
      std::apply([](const auto&... entries) { return find_constructor(entries...); }, layout_of<Record>().entries);
  return construct<Record>(object, entry, std::make_index_sequence<std::tuple_size_v<decltype(entry.names)>>{});
}

// Reads the elements of a list, behind what the list already holds.
template <class List>
void append_elements(const json_node& array, List& list) {
  expect(array, json_node::kind::array);
  if constexpr (requires { list.reserve(std::size_t{}); }) list.reserve(list.size() + array.elements.size());
  for (std::size_t index = 0; index < array.elements.size(); ++index) {
    try {
      list.push_back(read_new<typename List::value_type>(array.elements.at(index)));
    } catch (const misfit& fault) {
      throw fault.within("[" + std::to_string(index) + "]");
    }
  }
}

// Reads the members of an object as map entries; a key already in the map takes the text's value.
template <class Map>
void put_entries(const json_node& object, Map& map) {
  expect(object, json_node::kind::object);
  for (const json_member& member : object.members) {
    try {
      const auto key = integer_from_text<typename Map::key_type>(member.name);
      map.insert_or_assign(key, read_new<typename Map::mapped_type>(member.value));
    } catch (const misfit& fault) {
      throw fault.within(member.name);
    }
  }
}

// Reads a node into an existing value. Null is taken where the value can stand for nothing (a
// shared record or an optional member becomes null, a plain text, list or map becomes empty) and
// is a fault everywhere else.
template <class T>
void read_into(const json_node& node, T& target) {
  using kind = json_node::kind;
  if constexpr (std::is_same_v<T, bool>) {
    expect(node, kind::boolean);
    target = node.boolean;
  } else if constexpr (std::is_enum_v<T>) {
    expect(node, kind::number);
    target = static_cast<T>(integer_from_text<std::underlying_type_t<T>>(node.text));
  } else if constexpr (is_integer<T>) {
    expect(node, kind::number);
    target = integer_from_text<T>(node.text);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    // Not-a-number and the infinities arrive as the quoted words that the writer puts there.
    const bool quoted_word = node.type == kind::string && is_number_word(node.text);
    if (!quoted_word) expect(node, kind::number);
    if constexpr (std::is_same_v<T, float>) {
      target = float_from_text(node.text);
    } else {
      target = double_from_text(node.text);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (node.type == kind::null) {
      target.clear();
      return;
    }
    expect(node, kind::string);
    target = node.text;
  } else if constexpr (std::is_same_v<T, engine::date_time>) {
    expect(node, kind::string);
    target = date_time_from_text(node.text);
  } else if constexpr (is_list<T>) {
    if (node.type == kind::null) {
      target.clear();
      return;
    }
    append_elements(node, target);
  } else if constexpr (is_integer_map<T>) {
    if (node.type == kind::null) {
      target.clear();
      return;
    }
    put_entries(node, target);
  } else if constexpr (is_optional<T>) {
    if (node.type == kind::null) {
      target.reset();
    } else if (target) {
      read_into(node, *target);
    } else {
      target.emplace(read_new<typename T::value_type>(node));
    }
  } else if constexpr (is_shared<T>) {
    using shared_record = typename T::element_type;
    if (node.type == kind::null) {
      target.reset();
    } else if (target) {
      read_into(node, *target);
    } else {
      target = std::make_shared<shared_record>(read_new<shared_record>(node));
    }
  } else if constexpr (record<T>) {
    fill_record(node, target, {});
  } else {
    static_assert(unsupported<T>, "this type has no JSON form: declare it with LIFESIM_RECORD");
  }
}

// Reads a node into a new value: a record with a declared constructor is built through it, every
// other type starts from its default.
template <class T>
T read_new(const json_node& node) {
  if constexpr (built_by_constructor<T>) {
    return construct_record<T>(node);
  } else {
    static_assert(std::is_default_constructible_v<T>,
                  "a record without a parameterless constructor must declare game::json::constructor");
    T value{};
    read_into(node, value);
    return value;
  }
}

}  // namespace game::json
