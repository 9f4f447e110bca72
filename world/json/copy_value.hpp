#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/clock.hpp"
#include "world/json/record_layout.hpp"
#include "world/json/value_traits.hpp"

namespace game::json {

// A copy of a record, list or value that shares nothing with it: every record behind a
// std::shared_ptr is copied as well (one copy per pointer, as the JSON text writes one object per
// pointer), and back references (std::weak_ptr fields) are left empty, as the JSON form skips them.
// The copy writes the same JSON text as the original, so a save can copy the world on the frame
// thread and write the copy's text on another thread while the frames change the world.

// Values that a plain copy already copies whole: nothing in them points anywhere.
template <class T>
inline constexpr bool is_plain_value = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                                       std::is_same_v<T, engine::date_time>;
template <class T, class Allocator>
inline constexpr bool is_plain_value<std::vector<T, Allocator>> = is_plain_value<T>;
template <class T, class Allocator>
inline constexpr bool is_plain_value<std::deque<T, Allocator>> = is_plain_value<T>;
template <class Key, class T, class Compare, class Allocator>
inline constexpr bool is_plain_value<std::map<Key, T, Compare, Allocator>> = is_plain_value<T>;
template <class T>
inline constexpr bool is_plain_value<std::optional<T>> = is_plain_value<T>;

template <class T>
void deepen(T& copy, const T& source);

// A long list of records (a large world's characters) is copied by several threads at once, each
// its own run of the list, while the caller waits: nothing changes the source meanwhile, and each
// thread writes only the records of its run. Lists inside those records are copied on the thread
// that copies their record.
inline constexpr std::size_t shared_run_length = 256;
inline constexpr unsigned most_copying_threads = 8;

inline bool& copying_in_runs() {
  thread_local bool inside = false;
  return inside;
}

template <class List>
void deepen_in_runs(List& copy, const List& source) {
  const std::size_t count = std::min(copy.size(), source.size());
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t runs =
      std::min<std::size_t>({static_cast<std::size_t>(std::min(cores, most_copying_threads)), count / shared_run_length});
  const auto deepen_run = [&copy, &source](std::size_t from, std::size_t to) {
    struct inside_runs {
      bool before = copying_in_runs();
      inside_runs() { copying_in_runs() = true; }
      ~inside_runs() { copying_in_runs() = before; }
      inside_runs(const inside_runs&) = delete;
      inside_runs& operator=(const inside_runs&) = delete;
    } marked;
    for (std::size_t at = from; at < to; ++at) deepen(copy.at(at), source.at(at));
  };
  if (runs <= 1) {
    deepen_run(0, count);
    return;
  }
  const std::size_t each = count / runs;
  std::vector<std::exception_ptr> failures(runs);
  std::vector<std::thread> threads;
  threads.reserve(runs - 1);
  const auto guarded = [&](std::size_t run) {
    const std::size_t from = run * each;
    const std::size_t to = run + 1 == runs ? count : from + each;
    try {
      deepen_run(from, to);
    } catch (...) {
      failures.at(run) = std::current_exception();
    }
  };
  try {
    for (std::size_t run = 1; run < runs; ++run) threads.emplace_back(guarded, run);
  } catch (...) {
    // No more threads to be had: the runs that have none are copied here.
    for (std::size_t run = threads.size() + 1; run < runs; ++run) guarded(run);
  }
  guarded(0);
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

template <class Record, class Owner, class Member>
void deepen_entry(Record& copy, const Record& source, const field_entry<Owner, Member>& entry) {
  if constexpr (is_back_reference<Member>) {
    (copy.*entry.member).reset();
  } else {
    deepen(copy.*entry.member, source.*entry.member);
  }
}

template <class Record, class Entry>
void deepen_entry(Record&, const Record&, const Entry&) {}

template <class Record, class Base>
void deepen_entry(Record& copy, const Record& source, const base_entry<Base>&) {
  deepen(static_cast<Base&>(copy), static_cast<const Base&>(source));
}

// `copy` is a member-wise copy of `source` (the copy constructor's): what it still shares with
// `source` through its pointers is copied in its place, so every byte is copied once.
template <class T>
void deepen(T& copy, const T& source) {
  if constexpr (is_plain_value<T>) {
    // Nothing in it points anywhere.
  } else if constexpr (is_list<T>) {
    if constexpr (is_shared<typename T::value_type>) {
      if (copy.size() >= 2 * shared_run_length && !copying_in_runs()) {
        deepen_in_runs(copy, source);
        return;
      }
    }
    for (std::size_t at = 0; at < copy.size(); ++at) deepen(copy.at(at), source.at(at));
  } else if constexpr (is_integer_map<T>) {
    auto to = copy.begin();
    for (auto from = source.begin(); from != source.end() && to != copy.end(); ++from, ++to) deepen(to->second, from->second);
  } else if constexpr (is_optional<T>) {
    if (source && copy) deepen(*copy, *source);
  } else if constexpr (is_shared<T>) {
    if (source) {
      using element = std::remove_const_t<typename T::element_type>;
      const element& original = *source;
      auto own = std::make_shared<element>(original);
      deepen(*own, original);
      copy = std::move(own);
    }
  } else if constexpr (record<T>) {
    std::apply([&](const auto&... entry) { (deepen_entry(copy, source, entry), ...); }, layout_of<T>().entries);
  } else {
    static_assert(unsupported<T>, "this type has no JSON form: declare it with LIFESIM_RECORD");
  }
}

// A copy of `value` that shares nothing with it.
template <class T>
T copy_value(const T& value) {
  T copy(value);
  deepen(copy, value);
  return copy;
}

}  // namespace game::json
