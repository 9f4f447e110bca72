/*
 * Keeps the shown list in a function-local static; load hands out a copy and save replaces the
 * whole list.
 */
#include "world/course_data_store.hpp"

#include <utility>

namespace game {

namespace {
std::vector<int>& shown_in_this_run() {
  static std::vector<int> shown;
  return shown;
}
}  // namespace

std::vector<int> course_data_store::load() { return shown_in_this_run(); }

void course_data_store::save(std::vector<int> shown) { shown_in_this_run() = std::move(shown); }

}  // namespace game
