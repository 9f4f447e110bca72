#pragma once

#include <string>
#include <vector>

#include "game_scene_fixture.hpp"
#include "persistence/player_data.hpp"

namespace game_scene_test {

// A life on the real screen with no partner, an empty bag, no timers and an empty queue, for the
// story events to be opened one by one and answered as a person answers them.
struct story_fixture : game_scene_fixture {
  void SetUp() override {
    game_scene_fixture::SetUp();
    ui().partners.clear();
    p().bag.clear();
    sp().timing_list.clear();
    sp().next_event.clear();
  }
  std::string shown_text() { return only_panel().event_info->value; }
  std::vector<std::string> shown_answers() { return answers(only_panel()); }
  static std::vector<int> achievements() { return game::player_data::load().achievement_handbook_data; }
};

}  // namespace game_scene_test
