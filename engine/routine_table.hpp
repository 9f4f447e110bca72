#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine.hpp"

namespace engine {

class component;

// The running routines, found by their handle and by the object that hosts them, both in constant
// time, so a frame's cost grows with the routines it steps and a destroyed panel's with its own.
class routine_table {
public:
  struct entry {
    std::uint64_t id = 0;
    std::weak_ptr<component> host;
    std::uint64_t host_object = 0;  // the id of the hosting object
    routine::handle_type handle;
    std::int64_t wake_ns = 0;
    std::int64_t suspended_frame = 0;
    bool stopped = false;
    bool running = false;
  };

  // Adds a routine under a new id, larger than every earlier one; returns that id.
  std::uint64_t add(std::weak_ptr<component> host, std::uint64_t host_object, routine::handle_type handle);
  // The routine of that id, or null. The entry stays where it is until it is erased, whatever
  // else is added or erased meanwhile, so a step may keep it across the resume.
  entry* find(std::uint64_t id);
  // Takes the routine out and hands its frame back for the caller to destroy; null when unknown.
  routine::handle_type erase(std::uint64_t id);

  // The ids of the routines hosted on an object, oldest first.
  std::vector<std::uint64_t> on_object(std::uint64_t object) const;
  // The ids of every routine for which `wanted(entry)` holds, oldest first.
  template <class Predicate>
  std::vector<std::uint64_t> select(Predicate wanted) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

private:
  static void sort_oldest_first(std::vector<std::uint64_t>& ids);

  std::unordered_map<std::uint64_t, entry> entries_;
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> by_object_;
  std::uint64_t next_id_ = 1;
};

template <class Predicate>
std::vector<std::uint64_t> routine_table::select(Predicate wanted) const {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, found] : entries_) {
    if (wanted(found)) ids.push_back(id);
  }
  // The table keeps no order of its own; routines step in the order they were started.
  sort_oldest_first(ids);
  return ids;
}

}  // namespace engine
