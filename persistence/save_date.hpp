#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "world/json/json.hpp"
#include "world/special_value.hpp"

namespace game {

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
  // Removes the slot's life folder, once every save still being written beside the frames has
  // ended, so that none of them brings the folder of a life that is over back.
  static void remove_life_folder(int slot);

  // Saves the life: makes the save folder and the life folder when missing, writes the world state,
  // then counts the save. The same as save_world_text(world_text(sp), slot), but the world's text
  // is enciphered piece by piece while the rest of it is still being written.
  static void save(const special_value& sp, int slot);
  // The world state as the text that a save writes: the part of a save that reads the world.
  // Throws save_error for a world that has no such text.
  static std::string world_text(const special_value& sp);
  // The rest of a save, from that text on: it reads nothing of the world, so it may run beside
  // the frames. Writes the same files, in the same order and with the same bytes, as save.
  static void save_world_text(std::string_view text, int slot);
  // The same with the text already through mi_class; save enciphers the world's text while it is
  // still being written and goes on here.
  static void save_world_encoded(std::string_view encoded, int slot);

  // The saved world state of the slot. With is_load the life is being continued and the load is
  // counted; without it the life is only shown. A slot without its life folder throws save_error
  // and creates nothing; a folder without the world-state file gets a default world state written,
  // which is returned. The load is counted only once the world state has been read, so a life that
  // fails to load never counts as continued.
  static special_value load(int slot, bool is_load);
  // Counts one more continue of the slot's life, as load with is_load does after its read; for a
  // continue that checks more than the world state before it counts.
  static void count_load(int slot);

  // The names already given to non-player characters in the slot's life; a missing file reads as
  // (and is written as) an empty list. Makes the save folder and the life folder when missing.
  static std::vector<std::string> random_name_load(int slot);
  // Writes the names already given. Makes the save folder and the life folder when missing.
  static void random_name_save(const std::vector<std::string>& names, int slot);

  // The names of the slot's files relative to the save folder.
  static std::string world_state_file(int slot);
  static std::string counters_file(int slot);
  static std::string random_name_file(int slot);
};
LIFESIM_RECORD(save_date, LIFESIM_FIELD(save_time), LIFESIM_FIELD(load_time))

}  // namespace game
