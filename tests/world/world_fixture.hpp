#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fresh_installation.hpp"
#include "tests/support/stand_in_life.hpp"
#include "world/content_pack.hpp"
#include "world/player.hpp"
#include "world/special_value.hpp"

namespace world_test {

// The rules of the world over the real content pack, in a fresh installation, with a stand-in for
// the game screen: a fresh world state and a main player made as a new life makes it. No scene
// and no game screen are needed.
struct world_fixture : ::testing::Test {
  test_support::fresh_installation installation{"world"};
  std::shared_ptr<game::content_pack> pack = std::make_shared<game::content_pack>();
  std::shared_ptr<test_support::stand_in_life> life = std::make_shared<test_support::stand_in_life>();

  void SetUp() override {
    pack->load_assets(game::content_pack::text_folder());
    game::content::install(pack);
    game::register_live_game(life);
    life->p = game::player::creat_player();
  }

  void TearDown() override {
    game::register_live_game({});
    game::content::install({});
  }

  game::player& p() { return *life->p; }
  game::special_value& sp() { return *life->sp; }
  const std::filesystem::path& data_folder() const { return installation.data_folder(); }

  // The texts of the message log's lines, oldest first.
  std::vector<std::string> log_lines() const { return life->log_texts(); }
};

}  // namespace world_test
