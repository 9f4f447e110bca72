#pragma once

#include <vector>

namespace game {

// The tutorials that this installation has already shown.
// TODO(stub): player_data.course_data in "playerdata.bin", loaded and saved on every showing;
// until the meta-progress record can be used from here the list lives in memory for the run.
struct course_data_store {
  static std::vector<int> load();
  static void save(std::vector<int> shown);
};

}  // namespace game
