/*
 * Holds one process-wide flag that begin sets, end empties and is_special_name reads in between.
 */
#include "persistence/running_life.hpp"

#include <optional>
#include <stdexcept>

namespace game {
namespace {

// Empty while no life runs.
std::optional<bool> special_name_of_running_life;

}  // namespace

bool running_life::is_special_name() {
  // This tests presence, not the flag: a life begun with false returns false, and only an empty
  // optional throws.
  if (!special_name_of_running_life) {
    throw std::logic_error("achievements and endings are recorded only while a life runs on the game screen");
  }
  return *special_name_of_running_life;
}

void running_life::begin(bool is_special_name) { special_name_of_running_life = is_special_name; }

void running_life::end() { special_name_of_running_life.reset(); }

}  // namespace game
