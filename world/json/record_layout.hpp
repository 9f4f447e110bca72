#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace game::json {

// A public field, written and read under its name. A std::weak_ptr field is a back reference and
// is skipped both ways, so a record may declare all of its fields.
template <class Owner, class Member>
struct field_entry {
  std::string_view name;
  Member Owner::*member;
};

// A readable property: written from its getter, skipped on reading because nothing can set it.
template <class Getter>
struct property_entry {
  std::string_view name;
  Getter getter;
};

// A field that carries the ignore marker: neither written nor read.
struct ignored_entry {
  std::string_view name;
};

// The constructor of a record that has no parameterless one: a new record is built by passing it
// the text's members of these names as these types (a missing one as the type's default); the
// record's other members are set afterwards. It writes nothing: the fields write themselves.
template <class... Arguments>
struct constructor_entry {
  std::array<std::string_view, sizeof...(Arguments)> names;
};

// The members of a base record, written and read at this place of the derived record's list.
template <class Base>
struct base_entry {};

// Everything one record declares about its JSON form, in declaration order.
template <class Record, class... Entries>
struct record_layout {
  std::tuple<Entries...> entries;
};

template <class Owner, class Member>
constexpr field_entry<Owner, Member> field(std::string_view name, Member Owner::*member) {
  return {name, member};
}

template <class Getter>
constexpr property_entry<Getter> property(std::string_view name, Getter getter) {
  return {name, getter};
}

template <class Owner, class Member>
constexpr ignored_entry ignored(std::string_view name, Member Owner::*) {
  return {name};
}

template <class... Arguments, class... Names>
constexpr constructor_entry<Arguments...> constructor(Names... names) {
  static_assert(sizeof...(Names) == sizeof...(Arguments), "a constructor needs one member name per argument");
  return {{std::string_view(names)...}};
}

template <class Base>
constexpr base_entry<Base> base() {
  return {};
}

template <class Entry>
inline constexpr bool is_constructor_entry = false;
template <class... Arguments>
inline constexpr bool is_constructor_entry<constructor_entry<Arguments...>> = true;

template <class Record, class... Entries>
constexpr record_layout<Record, Entries...> layout(Entries... entries) {
  static_assert((is_constructor_entry<Entries> + ... + 0) <= 1, "a record declares at most one constructor");
  return {{entries...}};
}

// The declaration of T's members, found next to T by argument-dependent lookup.
template <class T>
concept record = requires { lifesim_record_layout(std::type_identity<T>{}); };

template <record T>
constexpr auto layout_of() {
  return lifesim_record_layout(std::type_identity<T>{});
}

template <class Layout>
struct layout_constructor;
template <class Record, class... Entries>
struct layout_constructor<record_layout<Record, Entries...>> {
  static constexpr bool declared = (is_constructor_entry<Entries> || ...);
};

template <class T>
constexpr bool declares_constructor() {
  if constexpr (record<T>) {
    return layout_constructor<decltype(layout_of<T>())>::declared;
  } else {
    return false;
  }
}

// Whether T is a record built through its declared constructor rather than default-constructed.
template <class T>
inline constexpr bool built_by_constructor = declares_constructor<T>();

}  // namespace game::json

// Declares the JSON members of `record_name`, in declaration order; write it after the struct, in
// the struct's namespace. Inside, the LIFESIM_* entries below and game::json::constructor<...>(...)
// and game::json::base<...>() may be listed.
#define LIFESIM_RECORD(record_name, ...)                                  \
  inline constexpr auto lifesim_record_layout(std::type_identity<record_name>) { \
    using record_type = record_name;                                      \
    return ::game::json::layout<record_type>(__VA_ARGS__);                \
  }

// A field written and read under its own name.
#define LIFESIM_FIELD(member) ::game::json::field(#member, &record_type::member)
// A read-only property: a const member function whose result is written under its name.
#define LIFESIM_PROPERTY(member) ::game::json::property(#member, &record_type::member)
// A field with the ignore marker.
#define LIFESIM_IGNORED(member) ::game::json::ignored(#member, &record_type::member)
