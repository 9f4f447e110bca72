/*
 * Drives the small menu scripts through a real runtime, with no window or mouse. A test hangs
 * buttons, sliders and scripts under the canvas, sets the scripts' fields, then runs frames so
 * that they bind and act. Clicks go in as input events addressed by object id, and the results are
 * read from the scene name, the quit flag, active flags and label texts. The last test needs no
 * frames, because keep_in_step links its two controls directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/input_event.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_menu.hpp"
#include "shell/ordinary_button.hpp"
#include "shell/ordinary_slider.hpp"

namespace {

using engine::game_object;
using engine::ref;

// Two scenes: "hall" (0), where each test builds its controls, and "field" (1) to go to.
struct small_controls : ::testing::Test {
  engine::runtime rt;
  ref<game_object> canvas;

  void SetUp() override {
    // The quit request belongs to engine::app and not to the runtime, so it would outlive a test;
    // it is cleared both before and after.
    engine::app::reset_quit();
    // Runs again at each load of the hall, so canvas then points to the new object and controls
    // built earlier are not carried over.
    rt.register_scene(0, "hall", [this] { canvas = game_object::create("canvas"); });
    rt.register_scene(1, "field", [] { game_object::create("field"); });
    rt.start(0);
  }
  void TearDown() override { engine::app::reset_quit(); }

  ref<engine::button> add_button(game_object& parent, const std::string& name) {
    return parent.add_child(name)->add_component<engine::button>();
  }
  // Runs the first frame, so the scripts bind their controls, then a person's click.
  void click(const ref<engine::button>& b) {
    // The fields of a script must be set before this frame, since binding reads them. A click
    // posted before the binding would find no listener.
    rt.frames(1);
    rt.post_input({engine::input_event::kind::click, b->object().id()});
    rt.frames(1);
  }
};

TEST_F(small_controls, the_main_menus_start_control_loads_its_scene_by_number_or_by_name) {
  for (bool by_name : {false, true}) {
    // The first pass ends in the field, so the second needs the hall and its canvas built anew.
    rt.load_scene(0);
    rt.frames(1);
    auto menu = canvas->add_component<game::main_menu>();
    menu->start_button = add_button(*canvas, "start");
    menu->use_roomname = by_name;
    // The setting that is not in use points to the hall. A menu that read the wrong one would stay
    // there and fail the check below.
    menu->start_button_room_id = by_name ? 0 : 1;
    menu->start_button_room_name = by_name ? "field" : "hall";
    click(menu->start_button);
    EXPECT_EQ(rt.scene_name(), "field") << by_name;
  }
}

TEST_F(small_controls, a_main_menu_without_an_end_control_binds_only_the_start) {
  auto menu = canvas->add_component<game::main_menu>();
  menu->start_button = add_button(*canvas, "start");
  auto stray = add_button(*canvas, "end");
  click(stray);
  EXPECT_EQ(menu->start_button->on_click.count(), 1u);
  EXPECT_FALSE(engine::app::quit_requested());

  // A second menu with the opposite gap: it has an end control and no start. The same stray button
  // that did nothing above now quits.
  menu = canvas->add_component<game::main_menu>();
  menu->end_button = stray;
  click(stray);
  EXPECT_TRUE(engine::app::quit_requested());
}

TEST_F(small_controls, an_ordinary_button_may_toggle_its_target_and_change_the_scene_on_one_press) {
  // The target is kept, so that it is still there to be looked at after the scene change.
  auto target = game_object::create("bag_plane");
  target->dont_destroy_on_load();
  // Starts hidden, so the press has to show it; the toggle and the scene change must both happen
  // for the checks to hold.
  target->set_active(false);
  auto holder = canvas->add_child("back");
  auto b = add_button(*holder, "face");  // the button may sit below the script's object
  auto script = holder->add_component<game::ordinary_button>();
  script->use_goto_scene = true;
  script->room_id = 1;
  script->use_close_open_object = true;
  script->close_target_object = target;
  click(b);
  EXPECT_TRUE(target->active_self());
  EXPECT_EQ(rt.scene_name(), "field");
  EXPECT_FALSE(engine::app::quit_requested());
}

TEST_F(small_controls, an_ordinary_button_toggles_by_its_targets_own_flag_and_may_quit) {
  auto parent = canvas->add_child("panel");
  auto target = parent->add_child("detail");
  // A toggle that asked whether the target is visible would get no and switch it on. Going by its
  // own flag, which is still true, it switches it off.
  parent->set_active(false);  // hidden in the hierarchy, but shown by its own flag
  auto b = add_button(*canvas, "close");
  auto script = b->object().add_component<game::ordinary_button>();
  script->use_close_open_object = true;
  script->close_target_object = target;
  script->quit_game = true;
  click(b);
  EXPECT_FALSE(target->active_self());
  EXPECT_TRUE(engine::app::quit_requested());
  // The script is bound by now, so one frame is enough to deliver this second press, which turns
  // the flag back on.
  rt.post_input({engine::input_event::kind::click, b->object().id()});
  rt.frames(1);
  EXPECT_TRUE(target->active_self());
  EXPECT_EQ(rt.scene_name(), "hall");
}

TEST_F(small_controls, the_slider_script_writes_the_value_alone_or_rounded_over_the_maximum) {
  struct shown_value {
    float value;
    bool with_max;
    const char* expected;
  };
  // Over the maximum, 2.5 becomes 3, so a half goes up and not to the even 2. Alone, the value
  // keeps its fraction, and a whole 3.0 shows no decimal point.
  const shown_value cases[] = {
      {2.6f, true, "3/10"}, {2.6f, false, "2.6"}, {2.5f, true, "3/10"},
      {3.0f, false, "3"},   {0.5f, false, "0.5"}, {10.0f, true, "10/10"},
  };
  for (const auto& c : cases) {
    auto node = canvas->add_child("volume");
    auto s = node->add_component<engine::slider>();
    s->max_value = 10;
    s->set_value(c.value);
    auto script = node->add_component<game::ordinary_slider>();
    script->value_text = canvas->add_child("label")->add_component<engine::text>();
    script->display_value = true;
    script->display_maxvalue = c.with_max;
    rt.frames(1);
    EXPECT_EQ(script->value_text->value, c.expected) << c.value << " " << c.with_max;
    engine::destroy(node);
  }
}

TEST_F(small_controls, the_slider_script_leaves_the_label_alone_when_not_asked_to_show) {
  auto node = canvas->add_child("volume");
  node->add_component<engine::slider>()->set_value(0.7f);
  // display_value keeps its default here, and the text set below would be lost if the script wrote
  // to the label even once in two frames.
  auto script = node->add_component<game::ordinary_slider>();
  script->value_text = canvas->add_child("label")->add_component<engine::text>();
  script->value_text->value = "音量";
  rt.frames(2);
  EXPECT_EQ(script->value_text->value, "音量");
}

TEST_F(small_controls, a_list_and_its_slider_stand_in_step_from_the_start_and_follow_each_other) {
  auto view = canvas->add_child("list")->add_component<engine::scroll_view>();
  auto bar = canvas->add_child("bar")->add_component<engine::slider>();
  game::keep_in_step(bar, view);
  EXPECT_EQ(bar->value(), 1.0f) << "a list opens at its top, and so does its slider";
  // No frame runs between setting one control and reading the other, so each must follow within
  // the call itself. The values 0, 0.25 and 1 are exact in binary, which allows comparing with ==.
  view->set_vertical_normalized_position(0);
  EXPECT_EQ(bar->value(), 0.0f);
  bar->set_value(0.25f);
  EXPECT_EQ(view->vertical_normalized_position(), 0.25f);
}

}  // namespace
