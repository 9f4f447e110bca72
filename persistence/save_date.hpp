#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/base_save.hpp"
#include "world/json/json.hpp"

namespace game {

// TODO(stub): the world state of a life is written in world/special_value.hpp; until then the
// slot operations take it as a template argument that defaults to it.
struct special_value;

// The saved life of a slot, kept in its life folder "save_data{slot}" of the save folder: the world
// state in "savedate.bin", this record of two counters in "otherdate.bin", and the names already
// given to non-player characters in "random_name.bin". The game uses slot 1 only.
struct save_date {
  // How many times the life was saved.
  int save_time = 0;
  // How many times the life was continued.
  int load_time = 0;

  // The full path of the slot's life folder, which goes when the life is over.
  static std::filesystem::path life_folder(int slot);

  // Saves the life: makes the save folder and the life folder when missing, writes the world state,
  // then counts the save.
  template <class world_state = special_value>
  static void save(const world_state& sp, int slot) {
    make_life_folder(slot);
    base_save::save_data(sp, world_state_file(slot));
    count_save(slot);
  }

  // The saved world state of the slot. With is_load the life is being continued and the load is
  // counted; without it the life is only shown. A slot without its life folder throws save_error
  // and creates nothing; a folder without the world-state file gets a default world state written,
  // which is returned. The load is counted only once the world state has been read, so a life that
  // fails to load never counts as continued.
  template <class world_state = special_value>
  static world_state load(int slot, bool is_load) {
    require_life_folder(slot);
    world_state sp = base_save::load_data<world_state>(world_state_file(slot));
    if (is_load) count_load(slot);
    return sp;
  }

  // The names already given to non-player characters in the slot's life; a missing file reads as
  // (and is written as) an empty list. Makes the save folder and the life folder when missing.
  static std::vector<std::string> random_name_load(int slot);
  // Writes the names already given. Makes the save folder and the life folder when missing.
  static void random_name_save(const std::vector<std::string>& names, int slot);

  // The names of the slot's files relative to the save folder.
  static std::string world_state_file(int slot);
  static std::string counters_file(int slot);
  static std::string random_name_file(int slot);

private:
  static void make_life_folder(int slot);
  static void require_life_folder(int slot);
  static void count_save(int slot);
  static void count_load(int slot);
};
LIFESIM_RECORD(save_date, LIFESIM_FIELD(save_time), LIFESIM_FIELD(load_time))

}  // namespace game
