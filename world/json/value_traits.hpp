#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <deque>
#include <vector>

namespace game::json {

// Sorts the member types that the JSON layer knows into the shapes it writes them as.

template <class T>
inline constexpr bool is_list = false;
template <class T, class Allocator>
inline constexpr bool is_list<std::vector<T, Allocator>> = true;
// A list that drops its oldest element in constant time (a character's log), written as an array.
template <class T, class Allocator>
inline constexpr bool is_list<std::deque<T, Allocator>> = true;

// A map whose keys are integers, written as an object with the keys in decimal as member names.
template <class T>
inline constexpr bool is_integer_map = false;
template <class Key, class T, class Compare, class Allocator>
inline constexpr bool is_integer_map<std::map<Key, T, Compare, Allocator>> =
    std::is_integral_v<Key> && !std::is_same_v<Key, bool>;

template <class T>
inline constexpr bool is_shared = false;
template <class T>
inline constexpr bool is_shared<std::shared_ptr<T>> = true;

// A member that may also hold null, as the records' texts and lists do until something sets them.
template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template <class T>
inline constexpr bool is_back_reference = false;
template <class T>
inline constexpr bool is_back_reference<std::weak_ptr<T>> = true;

template <class T>
inline constexpr bool is_integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
inline constexpr bool is_text = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

// For static_assert in the last branch of a type switch.
template <class T>
inline constexpr bool unsupported = false;

}  // namespace game::json
