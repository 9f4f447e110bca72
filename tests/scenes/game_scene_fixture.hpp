#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/new_life_panels.hpp"
#include "shell/course_plane.hpp"
#include "scenes/game_scenes.hpp"
#include "shell/main_manager.hpp"
#include "tests/support/fresh_installation.hpp"

namespace game_scene_test {

// The real game scene over the real content pack, in a fresh installation: the start scene keeps
// the persistent manager and passes on to the title, and the game is then loaded as the title's
// start control loads it. The life is then set to a plain man of 16 with a year of 4 x 60 action points, as a new
// life starts.
struct game_scene_fixture : ::testing::Test {
  test_support::fresh_installation installation{"game-scene"};
  engine::runtime rt;
  std::vector<engine::log_entry> logged;
  // The titles of the tutorial popups the screen opened with, oldest first.
  std::vector<std::string> opening_tutorials;
  // Whether the screen opened on the race panel, with the game panel hidden under it.
  bool race_panel_opened = false;
  bool game_panel_hidden = false;
  engine::log::token listening = 0;

  void SetUp() override {
    // Every test draws from the same start, whatever ran before it.
    engine::random::clear_script();
    engine::random::seed(20240601);
    engine::log::set_echo(false);
    listening = engine::log::subscribe([this](const engine::log_entry& e) { logged.push_back(e); });
    game::register_game_scenes(rt);
    rt.start(0);
    rt.frames(1);
    rt.load_scene(2);
    rt.frames(2);
    ASSERT_TRUE(game::game_base_ui::instance) << first_error();
    // What the screen opened with, before the fixture clears it away as a person would once a
    // race is chosen and the first tutorials are read: then nothing covers the main screen.
    race_panel_opened = panel<game::new_life_panels>().select_race_plane->active_self();
    game_panel_hidden = !ui().game_plane->active_self();
    for (const auto& child : ui().object().children()) {
      if (const auto popup = child->get_component<game::course_plane>()) {
        opening_tutorials.push_back(popup->title->value);
        engine::destroy(child);
      }
    }
    panel<game::new_life_panels>().select_race_plane->set_active(false);
    ui().game_plane->set_active(true);
    rt.frames(1);
    ui().sp->max_ac_point = 60;
    ui().sp->ac_point = 240;
    ui().p->age = 16;
    ui().p->life = 50;
  }

  void TearDown() override {
    engine::log::unsubscribe(listening);
    engine::log::set_echo(true);
  }

  game::game_base_ui& ui() const { return game::game_base_ui::instance.get(); }
  // The screen's panel of kind T.
  template <class T>
  T& panel() const {
    return game::panel_of<T>(ui());
  }
  game::special_value& sp() const { return *ui().sp; }
  game::player& p() const { return *ui().p; }
  game::main_manager& m() const { return engine::find_object_of_type<game::main_manager>().get(); }

  // The first error or exception of the log stream, for the message of a failed check.
  std::string first_error() const {
    for (const auto& e : logged) {
      if (e.kind == engine::log_kind::error || e.kind == engine::log_kind::exception) return e.text + " at " + e.context;
    }
    return "no error logged";
  }
  // Whether a text reached the player: on a shown label, or as a notice through the log stream.
  bool seen(const std::string& words) const {
    for (const auto& e : logged) {
      if (e.text.find(words) != std::string::npos) return true;
    }
    bool shown = false;
    rt.walk_all([&](const engine::game_object& node) {
      if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
      const auto label = node.get_component<engine::text>();
      shown = label && label->value.find(words) != std::string::npos;
      return shown ? engine::game_object::walk_step::stop : engine::game_object::walk_step::go_on;
    });
    return shown;
  }
  // Whether the log stream carried an error or an exception.
  bool errors_logged() const { return first_error() != "no error logged"; }

  // The event panels under the game panel, in drawing order.
  std::vector<engine::ref<game::event_system>> panels() const {
    std::vector<engine::ref<game::event_system>> open;
    for (const auto& child : ui().game_plane->children()) {
      if (auto panel = child->get_component<game::event_system>()) open.push_back(panel);
    }
    return open;
  }
  // The ids of the open event panels, in drawing order.
  std::vector<int> open_ids() const {
    std::vector<int> ids;
    for (const auto& panel : panels()) ids.push_back(panel->event_id);
    return ids;
  }
  // The one open panel; fails the test when there is not exactly one.
  game::event_system& only_panel() const {
    const auto open = panels();
    if (open.size() != 1) throw std::logic_error("expected one open event panel, found " + std::to_string(open.size()));
    return open.front().get();
  }
  // The captions of a panel's answer buttons, in order.
  static std::vector<std::string> answers(const game::event_system& panel) {
    std::vector<std::string> captions;
    for (const auto& b : panel.select_items) captions.push_back(b->object().get_component_in_children<engine::text>(true)->value);
    return captions;
  }

  // A person's press on a shown button, applied at the start of the next frame as the page's is.
  void press(const engine::ref<engine::button>& target) {
    rt.post_input({engine::input_event::kind::click, target->object().id()});
    rt.frames(1);
  }

  // Presses the answer of the one open panel that reads caption, and lets one more frame pass for
  // what it opens; fails the test when the panel has no such answer.
  void answer(const std::string& caption) {
    const auto captions = answers(only_panel());
    const auto at = std::find(captions.begin(), captions.end(), caption);
    ASSERT_NE(at, captions.end()) << "no answer " << caption;
    press(only_panel().select_items.at(static_cast<std::size_t>(at - captions.begin())));
    rt.frames(1);
  }

  // Serves the queue as it stands and lets the opened panel reach its first frame.
  void serve(std::vector<int> queue) {
    sp().next_event = std::move(queue);
    ui().creat_next_event();
    rt.frames(1);
  }
};

}  // namespace game_scene_test
