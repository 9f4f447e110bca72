#include "persistence/save_date.hpp"

#include <exception>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/runtime.hpp"
#include "persistence/base_save.hpp"
#include "persistence/file_tool.hpp"
#include "persistence/mi_class.hpp"
#include "persistence/save_error.hpp"
#include "world/json/json.hpp"

namespace game {
namespace {

// The folder of a slot, relative to the save folder.
std::string life_folder_name(int slot) { return "save_data" + std::to_string(slot); }

// The world's text goes to its cipher in pieces of about this many bytes while the rest is written.
constexpr std::size_t world_piece_bytes = 16 * 1024;

save_error world_without_text(const std::exception& error) {
  return save_error(std::string("cannot save the life: its world state cannot be written: ") + error.what());
}

// A counter stops at the int limit rather than wrapping round.
int plus_one(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

// The slot's counters with one of them counted once more; nothing is written.
save_date counted(int slot, int save_date::*counter) {
  save_date counters = base_save::load_data<save_date>(save_date::counters_file(slot));
  counters.*counter = plus_one(counters.*counter);
  return counters;
}

// Keeps the life's file as it was while a save replaces it, so that the save can be taken back
// when its second file fails: the old file is linked (or copied) beside itself first. A stop in
// the middle leaves the life's file whole, old or new; the copy left behind is dropped by the next
// save.
class previous_life_file {
public:
  explicit previous_life_file(std::filesystem::path file) : file_(std::move(file)), kept_(file_) {
    kept_ += ".previous";
    std::error_code error;
    std::filesystem::remove(kept_, error);
    if (error) throw save_error("cannot remove " + kept_.string() + ": " + error.message());
    had_file_ = std::filesystem::exists(file_, error);
    if (error) throw save_error("cannot look for " + file_.string() + ": " + error.message());
    if (!had_file_) return;
    std::filesystem::create_hard_link(file_, kept_, error);
    if (error) std::filesystem::copy_file(file_, kept_, error);
    if (error) throw save_error("cannot keep " + file_.string() + " while it is saved: " + error.message());
  }
  previous_life_file(const previous_life_file&) = delete;
  previous_life_file& operator=(const previous_life_file&) = delete;
  ~previous_life_file() {
    std::error_code ignored;
    std::filesystem::remove(kept_, ignored);
  }

  // The save failed after the life's file was replaced: the old one goes back (or the new one
  // goes, when there was none).
  void put_back() {
    std::error_code error;
    if (had_file_) {
      std::filesystem::rename(kept_, file_, error);
    } else {
      std::filesystem::remove(file_, error);
    }
    if (error) throw save_error("cannot put " + file_.string() + " back as it was: " + error.message());
  }

private:
  std::filesystem::path file_;
  std::filesystem::path kept_;
  bool had_file_ = false;
};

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

void save_date::remove_life_folder(int slot) {
  if (engine::runtime::exists()) engine::runtime::current().background().wait_idle();
  file_tool::delete_directory(life_folder(slot));
}

std::string save_date::world_state_file(int slot) { return life_folder_name(slot) + "/savedate.bin"; }

std::string save_date::counters_file(int slot) { return life_folder_name(slot) + "/otherdate.bin"; }

std::string save_date::random_name_file(int slot) { return life_folder_name(slot) + "/random_name.bin"; }

void save_date::save(const special_value& sp, int slot) {
  std::string encoded;
  try {
    encoded = mi_class::encode_while_written([&sp](const mi_class::piece_sink& sink) {
      json::text_writer out;
      out.hand_pieces_to(sink, world_piece_bytes);
      json::write_value(out, sp);
      sink(out.take());
    });
  } catch (const save_error& error) {
    throw save_error("cannot save " + world_state_file(slot) + ": " + error.what());
  } catch (const std::exception& error) {
    throw world_without_text(error);
  }
  save_world_encoded(encoded, slot);
}

std::string save_date::world_text(const special_value& sp) {
  try {
    return json::to_text(sp);
  } catch (const std::exception& error) {
    throw world_without_text(error);
  }
}

void save_date::save_world_text(std::string_view text, int slot) {
  save_world_encoded(base_save::encoded_for(world_state_file(slot), text), slot);
}

void save_date::save_world_encoded(std::string_view encoded, int slot) {
  make_life_folder(slot);
  // Counters that cannot be read fail the save before anything is replaced; counters that cannot
  // be written take the life's new file back, so a failed save has changed nothing.
  const save_date counters = counted(slot, &save_date::save_time);
  previous_life_file previous(base_save::path_of(world_state_file(slot)));
  base_save::save_encoded(world_state_file(slot), encoded);
  try {
    base_save::save_data(counters, counters_file(slot));
  } catch (const save_error&) {
    previous.put_back();
    throw;
  }
}

special_value save_date::load(int slot, bool is_load) {
  require_life_folder(slot);
  special_value sp = base_save::load_data<special_value>(world_state_file(slot));
  if (is_load) count_load(slot);
  return sp;
}

void save_date::count_load(int slot) { base_save::save_data(counted(slot, &save_date::load_time), counters_file(slot)); }

std::vector<std::string> save_date::random_name_load(int slot) {
  make_life_folder(slot);
  return base_save::load_data<std::vector<std::string>>(random_name_file(slot));
}

void save_date::random_name_save(const std::vector<std::string>& names, int slot) {
  make_life_folder(slot);
  base_save::save_data(names, random_name_file(slot));
}

}  // namespace game
