/*
 * Turns a value into JSON tokens on a text_writer, choosing the form at compile time from the
 * value's type. For a record, write_value opens an object and passes each layout entry to the
 * matching write_entry, which names the member and hands its content back to write_value. Nothing
 * is kept here between calls: the text and its commas live in the writer.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/clock.hpp"
#include "world/json/date_time_text.hpp"
#include "world/json/record_layout.hpp"
#include "world/json/text_writer.hpp"
#include "world/json/value_traits.hpp"

namespace game::json {

template <class T>
void write_value(text_writer& out, const T& value);

// A weak_ptr field writes not even its name; following it could lead back to the owner and never
// end.
template <class Record, class Owner, class Member>
void write_entry(text_writer& out, const Record& record, const field_entry<Owner, Member>& entry) {
  if constexpr (!is_back_reference<Member>) {
    out.member(entry.name);
    write_value(out, record.*entry.member);
  }
}

template <class Record, class Getter>
void write_entry(text_writer& out, const Record& record, const property_entry<Getter>& entry) {
  out.member(entry.name);
  write_value(out, std::invoke(entry.getter, record));
}

template <class Record>
void write_entry(text_writer&, const Record&, const ignored_entry&) {}

template <class Record, class... Arguments>
void write_entry(text_writer&, const Record&, const constructor_entry<Arguments...>&) {}

template <class Record, class Base>
void write_entry(text_writer& out, const Record& record, const base_entry<Base>&) {
  // No object is opened here, so base members land beside the derived ones: base x and own y give
  // {"x":1,"y":2}. The cast makes the base's entries resolve against Base.
  std::apply([&](const auto&... entry) { (write_entry(out, static_cast<const Base&>(record), entry), ...); },
             layout_of<Base>().entries);
}

// Writes any value that a record may hold, by the shape of its type.
template <class T>
void write_value(text_writer& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.boolean(value);
  } else if constexpr (std::is_enum_v<T>) {
    write_value(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (is_integer<T> && std::is_signed_v<T>) {
    // Without the cast, an int would fit both integer overloads equally and the call would be
    // ambiguous.
    out.integer(static_cast<std::int64_t>(value));
  } else if constexpr (is_integer<T>) {
    out.integer(static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    out.number(value);
  } else if constexpr (is_text<T>) {
    out.string(value);
  } else if constexpr (std::is_same_v<T, engine::date_time>) {
    out.string(date_time_text(value));
  } else if constexpr (is_list<T>) {
    out.begin_array();
    for (const typename T::value_type& element : value) write_value(out, element);
    out.end_array();
  } else if constexpr (is_integer_map<T>) {
    out.begin_object();
    // Members follow the map's own order; with the default comparison, key 2 comes before key 10.
    for (const auto& [key, element] : value) {
      out.member(std::to_string(key));
      write_value(out, element);
    }
    out.end_object();
  } else if constexpr (is_optional<T>) {
    if (value) {
      write_value(out, *value);
    } else {
      out.null_value();
    }
  } else if constexpr (is_shared<T>) {
    if (value) {
      // The record is written in full wherever a pointer to it occurs, so a cycle of shared
      // pointers would recurse without end.
      write_value(out, *value);
    } else {
      out.null_value();
    }
  } else if constexpr (record<T>) {
    out.begin_object();
    std::apply([&](const auto&... entry) { (write_entry(out, value, entry), ...); }, layout_of<T>().entries);
    out.end_object();
  } else {
    static_assert(unsupported<T>,
                  "this type has no JSON form: declare it with LIFESIM_RECORD (a weak_ptr is only allowed as a field)");
  }
}

}  // namespace game::json
