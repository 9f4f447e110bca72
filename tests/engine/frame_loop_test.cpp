/*
 * Steps a runtime by hand and checks what falls into which frame: fixed steps, the ends of waits,
 * scene loads and posted input. The tests register their scenes, start scene 0 and then call
 * frame, frames or advance; game time moves in those calls, so a test can look at the state just
 * before and just after a given frame. Scene loads and input are requests that wait for a frame,
 * while start(0) takes effect before it returns. Recorders write into the fixture's journal, which
 * makes the order of calls across two scenes comparable as one list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/game_object.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "recorder.hpp"

using engine::game_object;
using engine::ref;
using engine_test::recorder;
using ::testing::ElementsAre;

namespace {

struct frame_loop : ::testing::Test {
  std::vector<std::string> journal;  // outlives the runtime, whose end still writes to it
  engine::runtime rt;
};

// A fixed step is 0.02 s, so the expected count is total time times 50. Time left over must carry
// from frame to frame: a frame of 1/7 s holds 7.14 steps, and dropping the fraction would give 49
// steps after seven frames instead of 50. The 0.5 s case needs 25 steps inside one frame.
TEST_F(frame_loop, fifty_fixed_steps_per_second_whatever_the_frame_length) {
  rt.register_scene(0, "s", [] {});
  rt.start(0);
  auto script = game_object::create("o")->add_component<recorder>(journal, "o");

  struct {
    double frame;
    int frames;
    int fixed_steps;
  } cases[] = {{1.0 / 60, 60, 50}, {0.1, 10, 50},      {0.5, 1, 25}, {0.001, 1000, 50},
               {0.02, 1, 1},       {1.0 / 3, 3, 50},  {1.0 / 7, 7, 50}, {1.0 / 30, 30, 50}};
  // The cases share one runtime, so a remainder would leak into the next case. A new case must
  // therefore add up to a multiple of 0.02 s.
  for (auto& c : cases) {
    auto before = script->fixed_updates;
    auto updates_before = script->updates;
    for (int i = 0; i < c.frames; ++i) rt.frame(c.frame);
    EXPECT_EQ(script->fixed_updates - before, c.fixed_steps) << c.frame;
    EXPECT_EQ(script->updates - updates_before, c.frames) << c.frame;
  }
}

// Game time is the sum of the frame lengths, not of their rounded values: three frames of a third
// of a second end a one-second wait on the third frame, as sixty of a sixtieth do on the sixtieth.
TEST_F(frame_loop, frames_adding_up_to_a_second_end_a_one_second_wait_on_the_last_of_them) {
  struct waiter : engine::component {
    std::int64_t woke_at = -1;
    engine::routine wait_a_second() {
      co_await engine::wait_seconds(1.0);
      woke_at = engine::runtime::current().frame_count();
    }
  };
  rt.register_scene(0, "s", [] {});
  rt.start(0);
  auto script = game_object::create("w")->add_component<waiter>();
  for (int frames : {3, 7, 60, 1000}) {
    script->woke_at = -1;
    // The first step runs inside start_coroutine, so the wait counts from the current time,
    // between two frames. With the count at 0, three frames of 1/3 s must wake it at 3; the next
    // case then starts from 3 and must wake at 10.
    auto first = rt.frame_count();
    script->start_coroutine(script->wait_a_second());
    for (int i = 0; i < frames; ++i) rt.frame(1.0 / frames);
    EXPECT_EQ(script->woke_at, first + frames) << frames << " frames";
  }
}

TEST_F(frame_loop, advance_runs_the_frames_and_fixed_steps_that_the_time_holds) {
  rt.register_scene(0, "s", [] {});
  rt.start(0);
  auto script = game_object::create("o")->add_component<recorder>(journal, "o");
  // 1.5 s gives 1.5 * 50 = 75 fixed steps and 1.5 * 60 = 90 frames.
  rt.advance(1.5);
  EXPECT_EQ(script->fixed_updates, 75);
  EXPECT_EQ(rt.frame_count(), 90);
  EXPECT_DOUBLE_EQ(rt.time(), 1.5);
  rt.advance(0.01);  // a short frame, but no fixed step yet
  EXPECT_EQ(script->fixed_updates, 75);
  // The two halves of 0.01 s make up one fixed step of 0.02 s, so the first half must have been
  // kept.
  rt.advance(0.01);
  EXPECT_EQ(script->fixed_updates, 76);
}

TEST_F(frame_loop, scenes_load_at_end_of_frame_and_kept_objects_survive_with_their_routines) {
  int ticks = 0;
  struct ticker : engine::component {
    int* ticks = nullptr;
    engine::routine tick() {
      for (;;) {
        co_await engine::wait_seconds(0.1);
        ++*ticks;
      }
    }
  };
  rt.register_scene(0, "start", [&] {
    auto keeper = game_object::create("keeper");
    keeper->dont_destroy_on_load();
    auto t = keeper->add_component<ticker>();
    // The routine writes through this pointer into a local of the test, so no frame may run once
    // the test body has returned.
    t->ticks = &ticks;
    game_object::create("scenery")->add_component<recorder>(journal, "old");
  });
  rt.register_scene(1, "title", [&] { game_object::create("title")->add_component<recorder>(journal, "new"); });
  rt.start(0);
  auto t = engine::find_object_of_type<ticker>();
  t->start_coroutine(t->tick());
  // This frame gets the start call of the old recorder out of the way, so that the journal below
  // holds just the frame of the load.
  rt.frames(1);
  journal.clear();

  rt.load_scene("title");
  EXPECT_EQ(rt.scene_number(), 0);
  rt.frames(1);
  EXPECT_EQ(rt.scene_number(), 1);
  EXPECT_EQ(rt.scene_name(), "title");
  // The old scene still gets its update in the frame that unloads it. The new one is built after
  // the old one's destroy calls, and its start waits for the following frame.
  EXPECT_THAT(journal, ElementsAre("old:update", "old:disable", "old:destroy", "new:awake", "new:enable"));
  rt.frames(1);
  EXPECT_EQ(journal.back(), "new:update");
  EXPECT_EQ(journal[journal.size() - 2], "new:start");

  int before = ticks;
  rt.advance(1.0);
  // A tick falls due about every 0.1 s, but the second may begin in the middle of a wait, so the
  // exact count depends on the phase; nine is the lower bound.
  EXPECT_GE(ticks - before, 9);
  EXPECT_EQ(rt.roots().size(), 2u);  // title, then the kept one above it
  EXPECT_EQ(rt.roots().back()->name, "keeper");
  // An unknown scene number fails in the call itself, not at the end of the frame.
  EXPECT_THROW(rt.load_scene(7), std::out_of_range);
}

TEST_F(frame_loop, input_posted_from_another_thread_applies_at_the_start_of_the_next_frame) {
  rt.register_scene(0, "s", [] {});
  rt.start(0);
  auto obj = game_object::create("b");
  auto b = obj->add_component<engine::button>();
  int clicks = 0;
  bool pointer_seen = false;
  b->on_click.add_listener([&] {
    ++clicks;
    // The button state has to be read inside the listener: it holds for the frame of the click and
    // is gone after the next one, as checked below.
    pointer_seen = engine::input::get_mouse_button_down(0);
  });
  std::thread poster([&] { rt.post_input({engine::input_event::kind::click, obj->id()}); });
  // After the join the click has surely been posted, so a count of 0 shows that posting queues the
  // input and runs no listener.
  poster.join();
  EXPECT_EQ(clicks, 0);
  rt.frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(pointer_seen);
  rt.frames(1);
  EXPECT_FALSE(engine::input::get_mouse_button_down(0));

  b->interactable = false;
  EXPECT_THAT(*rt.check_input({engine::input_event::kind::click, obj->id()}), ::testing::HasSubstr("interactable"));
  obj->set_active(false);
  // The button is still not interactable here, yet the answer must name the hidden object.
  EXPECT_THAT(*rt.check_input({engine::input_event::kind::click, obj->id()}), ::testing::HasSubstr("hidden"));
  EXPECT_THAT(*rt.check_input({engine::input_event::kind::click, 999999}), ::testing::HasSubstr("no such"));
}

// The scene that a load builds gets its start pass before the input of that frame: a click posted
// as soon as the snapshot showed the button reaches the listener that start bound.
TEST_F(frame_loop, a_click_right_after_a_scene_load_reaches_the_listener_that_start_bound) {
  struct binder : engine::component {
    int clicks = 0;
    void start() override {
      // Binding in start rather than awake is the point: the load itself would already have run
      // awake, and the order of start and input would go untested.
      object().get_component<engine::button>()->on_click.add_listener([this] { ++clicks; });
    }
  };
  rt.register_scene(0, "s", [] {});
  rt.register_scene(1, "next", [] {
    auto b = game_object::create("b");
    b->add_component<engine::button>();
    b->add_component<binder>();
    game_object::create("mute")->add_component<engine::button>();
  });
  rt.start(0);
  rt.load_scene(1);
  rt.frames(1);
  auto target = rt.roots().front();
  std::vector<std::optional<std::string>> replies;
  // The replies arrive while the frame handles the input, in the order of posting. An empty
  // optional means that the click reached a listener.
  auto keep = [&](const std::optional<std::string>& problem) { replies.push_back(problem); };
  rt.post_input({engine::input_event::kind::click, target->id()}, keep);
  rt.post_input({engine::input_event::kind::click, rt.roots().back()->id()}, keep);
  rt.post_input({engine::input_event::kind::click, 999999}, keep);
  rt.frames(1);
  EXPECT_EQ(target->get_component<binder>()->clicks, 1);
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0], std::nullopt);
  EXPECT_THAT(replies[1].value_or(""), ::testing::HasSubstr("reached no listener: mute"));
  EXPECT_THAT(replies[2].value_or(""), ::testing::HasSubstr("no such control"));
}

TEST_F(frame_loop, waiting_for_input_ends_when_input_is_posted) {
  rt.register_scene(0, "s", [] {});
  rt.start(0);
  // The deadline is just an upper limit. The wait must also return true if the thread has posted
  // before the wait begins.
  auto far = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::thread poster([&] { rt.post_input({engine::input_event::kind::pointer, 0}); });
  EXPECT_TRUE(rt.wait_for_input(far));
  poster.join();
  // The frame takes the posted input out of the queue; without it the second wait would find it
  // still pending and return true.
  rt.frames(1);
  EXPECT_FALSE(rt.wait_for_input(std::chrono::steady_clock::now() + std::chrono::milliseconds(1)));
}

}  // namespace
