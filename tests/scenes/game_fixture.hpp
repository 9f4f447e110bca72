#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/clock.hpp"
#include "engine/game_object.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_blocker.hpp"
#include "scenes/game_scenes.hpp"
#include "shell/main_manager.hpp"
#include "tests/support/fresh_installation.hpp"

namespace scenes_test {

// The real scenes over the real content pack in a fresh installation (an empty data folder), on
// the engine's manual clock; nothing of one test is left for the next.
struct game_fixture : ::testing::Test {
  test_support::fresh_installation installation{"scenes"};
  engine::runtime rt;

  void SetUp() override {
    engine::log::set_echo(false);
    game::register_game_scenes(rt);
  }

  void TearDown() override {
    engine::log::set_echo(true);
    engine::clock::set_source({});
  }

  // Starts the game as the program does and runs its first frame, in which the manager starts and
  // the start scene moves on to the title scene.
  void start_game() {
    rt.start(0);
    rt.frames(1);
  }

  // Exactly `count` fixed steps of 0.02 s, one frame each.
  void fixed_steps(int count) {
    const auto before = rt.fixed_step_count();
    for (int i = 0; i < count; ++i) rt.frame(engine::runtime::fixed_delta_time());
    ASSERT_EQ(rt.fixed_step_count() - before, count);
  }

  // Every manager in the loaded scene and the kept objects, shown or not.
  std::vector<engine::ref<game::main_manager>> managers() const {
    std::vector<engine::ref<game::main_manager>> all;
    for (const auto& root : rt.roots()) {
      for (const auto& m : root->get_components_in_children<game::main_manager>(true)) all.push_back(m);
    }
    return all;
  }

  game::main_manager& manager() const { return engine::find_object_of_type<game::main_manager>().get(); }

  // The first shown object of that name anywhere that no blocking panel covers, or null.
  engine::ref<engine::game_object> shown(const std::string& name) const {
    engine::ref<engine::game_object> found;
    rt.walk_all([&](const engine::game_object& node) {
      if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
      if (node.name == name && !engine::is_covered(rt, node)) {
        found = rt.find_by_id(node.id());
        return engine::game_object::walk_step::stop;
      }
      return engine::game_object::walk_step::go_on;
    });
    return found;
  }

  // A person's click on the shown button of that name. A person sees a control for at least a
  // frame before pressing it, and in that frame its scripts bind it; the click is applied in the
  // frame after.
  void click(const std::string& name) {
    rt.frames(1);
    const auto target = shown(name);
    ASSERT_TRUE(target) << "no shown object named " << name;
    rt.post_input({engine::input_event::kind::click, target->id()});
    rt.frames(1);
  }
};

}  // namespace scenes_test
