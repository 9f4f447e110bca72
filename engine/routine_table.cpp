/*
 * Keeps the running routines in two maps, one from id to entry and one from hosting object to ids,
 * and changes both together so that they agree. Coroutine frames are never destroyed here: erase
 * passes the handle back, and its caller must destroy it.
 */
#include "engine/routine_table.hpp"

#include <algorithm>

namespace engine {

std::uint64_t routine_table::add(std::weak_ptr<component> host, std::uint64_t host_object,
                                 routine::handle_type handle) {
  const std::uint64_t id = next_id_++;
  entry made;
  made.id = id;
  made.host = std::move(host);
  made.host_object = host_object;
  made.handle = handle;
  entries_.emplace(id, std::move(made));
  by_object_[host_object].push_back(id);
  return id;
}

routine_table::entry* routine_table::find(std::uint64_t id) {
  auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : &found->second;
}

routine::handle_type routine_table::erase(std::uint64_t id) {
  auto found = entries_.find(id);
  if (found == entries_.end()) return {};
  const routine::handle_type handle = found->second.handle;
  auto hosted = by_object_.find(found->second.host_object);
  if (hosted != by_object_.end()) {
    std::erase(hosted->second, id);
    // An emptied list is dropped, so by_object_ does not grow with every object that once hosted a
    // routine.
    if (hosted->second.empty()) by_object_.erase(hosted);
  }
  entries_.erase(found);
  return handle;
}

std::vector<std::uint64_t> routine_table::on_object(std::uint64_t object) const {
  auto hosted = by_object_.find(object);
  if (hosted == by_object_.end()) return {};
  return hosted->second;
}

// Ids are handed out in rising order, so sorting by number gives starting order.
void routine_table::sort_oldest_first(std::vector<std::uint64_t>& ids) { std::sort(ids.begin(), ids.end()); }

}  // namespace engine
