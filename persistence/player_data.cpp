#include "persistence/player_data.hpp"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/app.hpp"
#include "persistence/base_save.hpp"
#include "persistence/cipher_key.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {
namespace {

// A life under the special name records no achievements or endings. Recording happens only
// while a life runs on the game screen, so a missing one is a fault of the caller.
bool running_life_is_special_name() {
  if (!has_live_game()) {
    throw std::logic_error("achievements and endings are recorded only while a life runs on the game screen");
  }
  return world_state().is_special_name;
}

void cap_soul_fragment(player_data& p) { p.soul_fragment = std::min(p.soul_fragment, player_data::max_soul_fragment); }

// What tells one state of the record's file from another: the file itself (a save renames a new
// file over the old one, so each save makes a new one), its size and its times, and the cipher
// it was read with.
struct file_state {
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modified_s = 0;
  long long modified_ns = 0;
  long long changed_s = 0;
  long long changed_ns = 0;
  des_cbc::block key{};
  des_cbc::block iv{};
  // Whether the file last changed long enough ago (not compared).
  bool settled = false;

  bool operator==(const file_state& other) const {
    return path == other.path && device == other.device && inode == other.inode && size == other.size &&
           modified_s == other.modified_s && modified_ns == other.modified_ns && changed_s == other.changed_s &&
           changed_ns == other.changed_ns && key == other.key && iv == other.iv;
  }
};

// A file changed less than this long ago may change again within the same tick of the file
// system's clock without its times showing it, so its state tells nothing yet.
constexpr long long settled_after_s = 2;

// The full path of the record's file, made anew only when the data folder changed.
std::string record_path() {
  static std::mutex guard;
  static std::string folder;
  static std::string path;
  std::string now = engine::app::persistent_data_path().native();
  const std::lock_guard lock(guard);
  if (path.empty() || now != folder) {
    path = base_save::path_of(player_data::file_name).string();
    folder = std::move(now);
  }
  return path;
}

// The state of the record's file now, or nothing when there is no such file or it cannot be looked
// at (then the plain load says why).
std::optional<file_state> state_of_file() {
  file_state state;
  state.path = record_path();
  struct stat status {};
  if (::stat(state.path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  struct timespec now {};
  state.settled = ::clock_gettime(CLOCK_REALTIME, &now) == 0 &&
                  static_cast<long long>(now.tv_sec) - static_cast<long long>(status.st_ctim.tv_sec) >= settled_after_s &&
                  static_cast<long long>(now.tv_sec) - static_cast<long long>(status.st_mtim.tv_sec) >= settled_after_s;
  state.device = status.st_dev;
  state.inode = status.st_ino;
  state.size = status.st_size;
  state.modified_s = status.st_mtim.tv_sec;
  state.modified_ns = status.st_mtim.tv_nsec;
  state.changed_s = status.st_ctim.tv_sec;
  state.changed_ns = status.st_ctim.tv_nsec;
  const cipher_key cipher = cipher_key::from_settings();
  state.key = cipher.key;
  state.iv = cipher.iv;
  return state;
}

// The record as last read from or written to its file, while the file is the same: many steps of
// a year look at it (a tutorial shown once, say), and reading it means the whole cipher.
struct kept_record {
  std::mutex guard;
  std::optional<file_state> state;
  player_data record;
};

kept_record& kept() {
  static kept_record one;
  return one;
}

void keep(const player_data& record, std::optional<file_state> state) {
  kept_record& k = kept();
  const std::lock_guard lock(k.guard);
  k.state = std::move(state);
  if (k.state) k.record = record;
}

void forget_kept() {
  kept_record& k = kept();
  const std::lock_guard lock(k.guard);
  k.state.reset();
}

// The shared steps of recording an achievement or an ending: the first recording of an id appends
// it and pays; the file is rewritten either way. The balance is capped before paying, so the sum
// stays far below the int limit.
void record_first_time(std::vector<int> player_data::*handbook, int id, int payment) {
  if (running_life_is_special_name()) return;
  player_data p = player_data::load();
  std::vector<int>& ids = p.*handbook;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
    ids.push_back(id);
    p.soul_fragment += payment;
  }
  player_data::save(p);
}

}  // namespace

int player_data::rebirth_level_of(int id) const {
  auto found = rebirth_level.find(id);
  return found == rebirth_level.end() ? 0 : found->second;
}

player_data player_data::load() {
  std::optional<file_state> now = state_of_file();
  if (now) {
    kept_record& k = kept();
    const std::lock_guard lock(k.guard);
    if (k.state == now) return k.record;
  }
  player_data p = base_save::load_data<player_data>(file_name);
  cap_soul_fragment(p);
  // The state looked at before the read, so a file that changed meanwhile no longer matches it;
  // one that changed just before may change again unseen.
  if (now && now->settled) keep(p, std::move(now));
  return p;
}

bool player_data::course_shown(int id) {
  {
    // A tutorial once shown stays shown: the record kept from the file answers yes without a look
    // at the file (a year's end asks at every character's use of an item).
    kept_record& k = kept();
    const std::lock_guard lock(k.guard);
    if (k.state && std::find(k.record.course_data.begin(), k.record.course_data.end(), id) != k.record.course_data.end()) {
      return true;
    }
  }
  if (const std::optional<file_state> now = state_of_file()) {
    kept_record& k = kept();
    const std::lock_guard lock(k.guard);
    if (k.state == now) return std::find(k.record.course_data.begin(), k.record.course_data.end(), id) != k.record.course_data.end();
  }
  const std::vector<int> shown = load().course_data;
  return std::find(shown.begin(), shown.end(), id) != shown.end();
}

void player_data::save(player_data& p) {
  cap_soul_fragment(p);
  // The next load reads the file anew (a failed save may have left either file).
  forget_kept();
  base_save::save_data(p, file_name);
  // The file just renamed into place is this process's own, however recent: a load gives what
  // its text reads as, which may round a value of `p`.
  player_data written = json::from_text<player_data>(json::to_text(p));
  cap_soul_fragment(written);
  keep(written, state_of_file());
}

void player_data::save_achievement(int id) {
  record_first_time(&player_data::achievement_handbook_data, id, achievement_soul_fragment);
}

void player_data::save_end(int id) { record_first_time(&player_data::end_data, id, end_soul_fragment); }

void player_data::save_rebirth_level(int id, int level) {
  player_data p = load();
  auto [entry, added] = p.rebirth_level.try_emplace(id, level);
  if (!added) entry->second = std::max(entry->second, level);
  save(p);
}

}  // namespace game
