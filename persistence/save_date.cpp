#include "persistence/save_date.hpp"

#include <limits>
#include <system_error>

#include "persistence/base_save.hpp"
#include "persistence/save_error.hpp"

namespace game {
namespace {

// The folder of a slot, relative to the save folder.
std::string life_folder_name(int slot) { return "save_data" + std::to_string(slot); }

// A counter stops at the int limit rather than wrapping round.
int plus_one(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

// Loads the slot's counters, changes one of them and writes them back.
void update_counters(int slot, int save_date::*counter) {
  save_date counters = base_save::load_data<save_date>(save_date::counters_file(slot));
  counters.*counter = plus_one(counters.*counter);
  base_save::save_data(counters, save_date::counters_file(slot));
}

// Saving a life or its names makes the save folder and the life folder when they are missing.
void make_life_folder(int slot) {
  std::filesystem::path folder = save_date::life_folder(slot);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw save_error("cannot create the life folder " + folder.string() + ": " + error.message());
}

// Loading a life never makes its folder: a slot without one holds no life.
void require_life_folder(int slot) {
  std::filesystem::path folder = save_date::life_folder(slot);
  std::error_code error;
  bool present = std::filesystem::is_directory(folder, error);
  if (error) throw save_error("cannot look for the life folder " + folder.string() + ": " + error.message());
  if (!present) throw save_error("there is no saved life in slot " + std::to_string(slot) + ": " + folder.string() + " is missing");
}

}  // namespace

std::filesystem::path save_date::life_folder(int slot) { return base_save::save_folder() / life_folder_name(slot); }

std::string save_date::world_state_file(int slot) { return life_folder_name(slot) + "/savedate.bin"; }

std::string save_date::counters_file(int slot) { return life_folder_name(slot) + "/otherdate.bin"; }

std::string save_date::random_name_file(int slot) { return life_folder_name(slot) + "/random_name.bin"; }

void save_date::save(const special_value& sp, int slot) {
  make_life_folder(slot);
  base_save::save_data(sp, world_state_file(slot));
  update_counters(slot, &save_date::save_time);
}

special_value save_date::load(int slot, bool is_load) {
  require_life_folder(slot);
  special_value sp = base_save::load_data<special_value>(world_state_file(slot));
  if (is_load) update_counters(slot, &save_date::load_time);
  return sp;
}

std::vector<std::string> save_date::random_name_load(int slot) {
  make_life_folder(slot);
  return base_save::load_data<std::vector<std::string>>(random_name_file(slot));
}

void save_date::random_name_save(const std::vector<std::string>& names, int slot) {
  make_life_folder(slot);
  base_save::save_data(names, random_name_file(slot));
}

}  // namespace game
