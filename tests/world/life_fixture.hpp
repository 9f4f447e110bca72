#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/ui/text.hpp"
#include "life/game_base_ui.hpp"
#include "shell/course_plane.hpp"
#include "shell/main_manager.hpp"
#include "world/player.hpp"
#include "world/special_value.hpp"

namespace world_test {

// A running game screen over the real content pack: the persistent manager holds the assets, the
// controller holds a fresh world state and a main player made as a new life makes it.
struct life_fixture : ::testing::Test {
  engine::runtime rt;
  engine::ref<game::main_manager> manager;
  engine::ref<game::game_base_ui> ui;
  engine::ref<engine::text> place_label;

  // A fresh installation: an empty data folder, and the shipped settings for the save cipher.
  std::filesystem::path data_folder;

  void SetUp() override {
    std::random_device seed;
    data_folder = std::filesystem::temp_directory_path() /
                  ("lifesim-world-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    engine::app::set_persistent_data_path(data_folder);
    engine::settings::clear();
    engine::settings::load(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content" / "settings.ini");
    engine::app::set_content_path(std::filesystem::path(LIFESIM_SOURCE_DIR) / "content");
    engine::random::clear_script();
    rt.register_scene(0, "game", [this] {
      manager = engine::game_object::create("manager")->add_component<game::main_manager>();
      auto screen = engine::game_object::create("game");
      place_label = screen->add_child("place")->add_component<engine::text>();
      ui = screen->add_component<game::game_base_ui>();
    });
    rt.start(0);
    ui->now_stay_name = place_label;
    ui->course_gameobject = [](engine::game_object& parent) {
      auto popup = parent.add_child("course");
      auto plane = popup->add_component<game::course_plane>();
      plane->title = popup->add_child("title")->add_component<engine::text>();
      plane->info = popup->add_child("info")->add_component<engine::text>();
      return popup;
    };
    ui->p = game::player::creat_player();
  }

  void TearDown() override {
    engine::random::clear_script();
    std::filesystem::remove_all(data_folder);
  }

  game::player& p() { return *ui->p; }
  game::special_value& sp() { return *ui->sp; }

  // The texts of the message log's lines, oldest first.
  std::vector<std::string> log_lines() const {
    std::vector<std::string> lines;
    for (const auto& tip : ui->small_tips) lines.push_back(tip.text);
    return lines;
  }

  // The number of tutorial popups under the game screen.
  int popups() const {
    int count = 0;
    for (const auto& child : ui->object().children()) count += child->name == "course" ? 1 : 0;
    return count;
  }
};

}  // namespace world_test
