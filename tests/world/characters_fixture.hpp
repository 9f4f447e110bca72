#pragma once

#include "engine/random.hpp"
#include "world/map_tool.hpp"
#include "world/team_entity.hpp"
#include "world_fixture.hpp"

namespace world_test {

// The world of a life that has started, for the rules of its characters: the map and the sects'
// goodwill are seeded and the main player has a name; scripted draws end with the test.
struct characters_fixture : world_fixture {
  void SetUp() override {
    world_fixture::SetUp();
    game::map_tool::map_start(sp());
    game::team_entity::team_start();
    p().name = "陆离";
  }
  void TearDown() override {
    engine::random::clear_script();
    world_fixture::TearDown();
  }
};

}  // namespace world_test
