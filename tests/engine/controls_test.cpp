/*
 * Checks how the engine's controls and audio source keep their state and tell their listeners
 * about it. The fixture starts a runtime with one empty scene and one object, to which each test
 * adds the components it needs. Listeners append to a shared list, so the order and number of
 * notifications can be compared in one go. Controls are driven either by direct calls or by inputs
 * posted to the runtime, which name their object by id and are checked after a frame has run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio_source.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

using engine::game_object;
using ::testing::ElementsAre;

namespace {

struct controls : ::testing::Test {
  // Declared first so that it is destroyed last: obj is released while the runtime still exists.
  engine::runtime rt;
  engine::ref<game_object> obj;
  std::vector<std::string> heard;
  void SetUp() override {
    rt.register_scene(0, "s", [] {});
    rt.start(0);
    obj = game_object::create("controls");
  }
};

TEST_F(controls, listeners_run_in_binding_order_and_can_all_be_removed) {
  auto b = obj->add_component<engine::button>();
  b->on_click.add_listener([&] { heard.push_back("first"); });
  // The exception must neither escape click() nor keep the third listener from running.
  b->on_click.add_listener([&] { throw std::runtime_error("x"); });
  b->on_click.add_listener([&] { heard.push_back("third"); });
  // The echo setting belongs to the whole process, not to this fixture, so it is switched back
  // right after the click that throws.
  engine::log::set_echo(false);
  b->click();
  engine::log::set_echo(true);
  EXPECT_THAT(heard, ElementsAre("first", "third"));
  b->on_click.remove_all_listeners();
  b->click();
  EXPECT_EQ(heard.size(), 2u);
  b->on_click.add_listener([&] { heard.push_back("late"); });
  // A disabled button ignores click() called from code as well, so "late" is never heard.
  b->interactable = false;
  b->click();
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(controls, toggle_tells_listeners_only_on_change) {
  auto t = obj->add_component<engine::toggle>();
  t->on_value_changed.add_listener([&](bool on) { heard.push_back(on ? "on" : "off"); });
  t->set_is_on(true);
  t->set_is_on(true);
  // This clears the toggle silently, which makes the next call no change at all. The last call is
  // a change again, so "on" is heard twice and "off" never.
  t->set_is_on_without_notify(false);
  t->set_is_on(false);
  t->set_is_on(true);
  EXPECT_THAT(heard, ElementsAre("on", "on"));
  EXPECT_TRUE(t->is_on());
}

TEST_F(controls, value_controls_keep_values_and_fire_listeners) {
  auto s = obj->add_component<engine::slider>();
  s->min_value = 0;
  s->max_value = 10;
  s->whole_numbers = true;
  s->on_value_changed.add_listener([&](float v) { heard.push_back("slider " + std::to_string(static_cast<int>(v))); });
  // Listeners receive the adjusted value, not the requested one: 3.4 is heard as 3, and 99 stops
  // at 10.
  s->set_value(3.4f);
  s->set_value(99);
  EXPECT_EQ(s->value(), 10);

  auto field = obj->add_component<engine::input_field>();
  field->character_limit = 3;
  field->on_value_changed.add_listener([&](const std::string& v) { heard.push_back("text " + v); });
  field->on_end_edit.add_listener([&](const std::string& v) { heard.push_back("done " + v); });
  // Each of these four characters takes three bytes in UTF-8. The first three are kept, and both
  // listeners get the shortened text.
  field->set_text("青禾客人");  // the limit counts characters, not bytes
  field->end_edit();

  auto list = obj->add_component<engine::dropdown>();
  list->options = {"男", "女"};
  list->on_value_changed.add_listener([&](int v) { heard.push_back("choice " + std::to_string(v)); });
  list->set_value(1);
  // Index 5 is past the two options. Held at the last index, 1, it changes nothing, so no second
  // choice is heard.
  list->set_value(5);

  auto view = obj->add_component<engine::scroll_view>();
  view->set_vertical_normalized_position(0);
  EXPECT_EQ(view->vertical_normalized_position(), 0);

  EXPECT_THAT(heard, ElementsAre("slider 3", "slider 10", "text 青禾客", "done 青禾客", "choice 1"));
}

TEST_F(controls, input_applies_like_a_person_would) {
  auto s = obj->add_component<engine::slider>();
  s->max_value = 10;
  // A slide carries its value in the number, while a text input carries it in the string and
  // leaves the number at 0.
  rt.post_input({engine::input_event::kind::slide, obj->id(), 4});
  auto field_obj = game_object::create("field");
  auto field = field_obj->add_component<engine::input_field>();
  rt.post_input({engine::input_event::kind::text, field_obj->id(), 0, "名字"});
  rt.frames(1);
  EXPECT_EQ(s->value(), 4);
  EXPECT_EQ(field->text(), "名字");
}

// The reply of an input knows when a listener it set off threw; a failure of code that ran
// outside any input is no input's.
TEST_F(controls, an_input_whose_listener_throws_is_answered_with_the_failure) {
  auto failing = obj->add_component<engine::button>();
  failing->on_click.add_listener([&] { heard.push_back("first"); });
  failing->on_click.add_listener([] { throw std::runtime_error("符纸受潮"); });
  failing->on_click.add_listener([&] { heard.push_back("third"); });
  // Inputs are addressed by object id, so the second button needs an object of its own.
  auto sound_obj = game_object::create("sound");
  auto sound = sound_obj->add_component<engine::button>();
  sound->on_click.add_listener([&] { heard.push_back("sound"); });
  // This click fails outside any input. Its failure must not leak into the first reply, which is
  // expected to be empty.
  failing->click();
  std::vector<std::optional<std::string>> replies;
  auto reply = [&](const std::optional<std::string>& problem) { replies.push_back(problem); };
  rt.post_input({engine::input_event::kind::click, sound_obj->id()}, reply);
  rt.post_input({engine::input_event::kind::click, obj->id()}, reply);
  rt.post_input({engine::input_event::kind::click, sound_obj->id()}, reply);
  // One frame handles all three inputs in the order they were posted, and the failure of the
  // second does not hold back the third.
  rt.frames(1);
  EXPECT_THAT(heard, ElementsAre("first", "third", "sound", "first", "third", "sound"));
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0], std::nullopt);
  EXPECT_EQ(replies[1], "a listener failed: std::runtime_error: 符纸受潮");
  EXPECT_EQ(replies[2], std::nullopt);
}

TEST_F(controls, posted_numbers_past_every_range_stop_at_the_controls_ends) {
  auto s = obj->add_component<engine::slider>();
  s->max_value = 10;
  auto list_obj = game_object::create("list");
  auto list = list_obj->add_component<engine::dropdown>();
  list->options = {"甲", "乙", "丙"};
  // Converting 1e300 to int is undefined in C++, so the limit must be applied while the number is
  // still a double. The slider stops at 10 and the list at its last index, 2.
  rt.post_input({engine::input_event::kind::slide, obj->id(), 1e300});
  rt.post_input({engine::input_event::kind::choice, list_obj->id(), 1e300});
  rt.frames(1);
  EXPECT_EQ(s->value(), 10);
  EXPECT_EQ(list->value(), 2);
  rt.post_input({engine::input_event::kind::slide, obj->id(), -1e300});
  rt.post_input({engine::input_event::kind::choice, list_obj->id(), -1e300});
  rt.frames(1);
  EXPECT_EQ(s->value(), 0);
  EXPECT_EQ(list->value(), 0);
}

TEST_F(controls, audio_source_plays_and_stops) {
  auto a = obj->add_component<engine::audio_source>();
  a->clip = "tap";
  a->play();
  EXPECT_TRUE(a->is_playing());
  // Signals the end of the clip: without loop the source stops, with loop it goes on playing.
  a->finished();
  EXPECT_FALSE(a->is_playing());
  a->loop = true;
  a->play();
  a->finished();
  EXPECT_TRUE(a->is_playing());
  a->stop();
  EXPECT_FALSE(a->is_playing());
  // Only the two calls to play() count; carrying on in a loop adds nothing.
  EXPECT_EQ(a->play_count(), 2u);
}

}  // namespace
