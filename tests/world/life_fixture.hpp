#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "combat/fight_script.hpp"
#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "events/event_system.hpp"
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
      wire_screen(*screen);
    });
    rt.start(0);
    // Opening the screen shows the first two tutorials; these tests start from an installation
    // that has seen none.
    for (const auto& child : ui->object().children()) {
      if (child->name == "course") engine::destroy(child);
    }
    std::filesystem::remove_all(data_folder);
    ui->p = game::player::creat_player();
  }

  // The parts of the game screen that the rules reach: the place label, the message log in its
  // scroll view, the game panel with the event panel template, and what the screen's creation needs.
  void wire_screen(engine::game_object& screen) {
    ui->now_stay_name = place_label;
    ui->course_gameobject = [](engine::game_object& parent) {
      auto popup = parent.add_child("course");
      auto plane = popup->add_component<game::course_plane>();
      plane->title = popup->add_child("title")->add_component<engine::text>();
      plane->info = popup->add_child("info")->add_component<engine::text>();
      return popup;
    };
    ui->select_race_plane = screen.add_child("race");
    auto battle = screen.add_child("battle");
    battle->add_component<game::fight_script>();
    ui->fight_plane = battle;
    auto log = screen.add_child("log");
    log->add_component<engine::scroll_view>();
    ui->small_tips_text = log->add_child("text")->add_component<engine::text>();
    ui->game_plane = screen.add_child("game_plane");
    ui->game_plane->add_child("front");
    ui->event_system_perfab = [](engine::game_object& parent) {
      auto panel = parent.add_child("event");
      panel->add_component<game::event_system>();
      return panel;
    };
  }

  void TearDown() override {
    engine::random::clear_script();
    std::filesystem::remove_all(data_folder);
  }

  game::player& p() { return *ui->p; }
  game::special_value& sp() { return *ui->sp; }

  // The texts of the message log's lines, oldest first, without their category labels.
  std::vector<std::string> log_lines() const {
    std::vector<std::string> lines;
    std::string rest = ui->small_tips_text->value;
    for (auto end = rest.find('\n'); end != std::string::npos; end = rest.find('\n')) {
      std::string line = rest.substr(0, end);
      rest.erase(0, end + 1);
      const auto label_end = line.find("</color>");
      lines.push_back(label_end == std::string::npos ? line : line.substr(label_end + 8));
    }
    return lines;
  }

  // The events that panels were opened for under the game panel, in drawing order.
  std::vector<int> opened_events() const {
    std::vector<int> ids;
    for (const auto& child : ui->game_plane->children()) {
      if (auto panel = child->get_component<game::event_system>()) ids.push_back(panel->event_id);
    }
    return ids;
  }

  // The number of tutorial popups under the game screen.
  int popups() const {
    int count = 0;
    for (const auto& child : ui->object().children()) count += child->name == "course" ? 1 : 0;
    return count;
  }
};

}  // namespace world_test
