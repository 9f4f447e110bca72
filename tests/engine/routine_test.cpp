/*
 * Checks when coroutines run, in what order they resume, and what ends them. A host component
 * starts its own routines; the first step runs inside start_coroutine and later steps run in the
 * frames that rt steps through. Routines and updates write into one journal, so their places
 * within a frame can be compared. The runtime's routine count shows that an ended or stopped
 * routine is really gone and not merely silent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"

using engine::game_object;
using engine::ref;
using ::testing::ElementsAre;

namespace {

// A host whose routines write what they do into a journal.
struct host : engine::component {
  // Update writes through this pointer, so it has to be set between add_component and the first
  // frame.
  std::vector<std::string>* journal = nullptr;

  // The tag is taken by value because the routine outlives the call; a reference to a temporary
  // string would dangle after the first wait.
  engine::routine waits(double seconds, std::string tag) {
    journal->push_back(tag + " begins");
    co_await engine::wait_seconds(seconds);
    journal->push_back(tag + " ends");
  }
  engine::routine frames() {
    journal->push_back("f0");
    co_await engine::next_frame();
    journal->push_back("f1");
    co_await engine::wait_end_of_frame();
    journal->push_back("f1 end");
    co_await engine::wait_end_of_frame();
    journal->push_back("f2 end");
  }
  engine::routine throws() {
    co_await engine::next_frame();
    throw std::runtime_error("broken step");
  }
  // Takes a pointer because the handle does not exist until start_coroutine returns. The wait
  // before the first use gives the caller time to store it.
  engine::routine stops_itself(engine::routine_handle* mine) {
    co_await engine::next_frame();
    stop_coroutine(*mine);
    journal->push_back("after stop");  // the step finishes, the routine does not come back
    co_await engine::next_frame();
    journal->push_back("never");
  }
  void update() override { journal->push_back("update"); }
};

struct routines : ::testing::Test {
  std::vector<std::string> journal;  // outlives the runtime, whose end still writes to it
  engine::runtime rt;
  ref<game_object> obj;
  ref<host> h;

  void SetUp() override {
    rt.register_scene(0, "s", [] {});
    rt.start(0);
    obj = game_object::create("host");
    h = obj->add_component<host>();
    h->journal = &journal;
    // Uses up the host's first frame, so tests begin with a started host and an empty journal.
    rt.frames(1);
    journal.clear();
  }
};

TEST_F(routines, first_step_runs_at_once_and_waits_count_game_time) {
  h->start_coroutine(h->waits(0.5, "w"));
  EXPECT_THAT(journal, ElementsAre("w begins"));
  rt.advance(0.49);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("w ends")));
  // Total time is now 0.51 s, just past the wait of 0.5 s that 0.49 s had not reached.
  rt.advance(0.02);
  EXPECT_THAT(journal, ::testing::Contains("w ends"));
  EXPECT_EQ(rt.routine_count(), 0u);
}

TEST_F(routines, next_frame_and_end_of_frame_order) {
  h->start_coroutine(h->frames());
  rt.frames(2);
  // In the first frame, next_frame resumes after update, and the first end-of-frame wait ends in
  // that same frame. The second is made at the end of the frame and so lasts until the end of the
  // next one.
  EXPECT_THAT(journal, ElementsAre("f0", "update", "f1", "f1 end", "update", "f2 end"));
}

TEST_F(routines, stop_by_handle_stop_all_and_stop_from_inside) {
  auto a = h->start_coroutine(h->waits(0.1, "a"));
  h->start_coroutine(h->waits(0.1, "b"));
  h->stop_coroutine(a);
  rt.advance(0.2);
  EXPECT_THAT(journal, ::testing::Contains("b ends"));
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("a ends")));

  journal.clear();
  h->start_coroutine(h->waits(0.1, "c"));
  h->start_coroutine(h->waits(0.1, "d"));
  h->stop_all_coroutines();
  rt.advance(0.2);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("c ends")));
  EXPECT_EQ(rt.routine_count(), 0u);

  engine::routine_handle mine;
  // The variable that receives the handle is the one the routine reads, so it must stay in scope
  // while the frames below run.
  mine = h->start_coroutine(h->stops_itself(&mine));
  rt.frames(3);
  EXPECT_THAT(journal, ::testing::Contains("after stop"));
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("never")));
}

TEST_F(routines, hiding_or_destroying_the_host_ends_its_routines) {
  h->start_coroutine(h->waits(0.1, "hidden"));
  obj->set_active(false);
  // Showing the object again does not revive the routine: hiding ended it for good.
  obj->set_active(true);
  rt.advance(0.2);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("hidden ends")));

  h->start_coroutine(h->waits(0.1, "gone"));
  engine::destroy(obj);
  // Routines go in the destroy call itself, before the frame at whose end the object goes.
  EXPECT_EQ(rt.routine_count(), 0u);
  rt.advance(0.2);
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("gone ends")));
}

TEST_F(routines, a_throwing_step_is_logged_and_ends_the_routine) {
  std::vector<engine::log_entry> lines;
  engine::log::set_echo(false);
  auto id = engine::log::subscribe([&](const engine::log_entry& e) { lines.push_back(e); });
  h->start_coroutine(h->throws());
  // The first frame reaches the throw; the second shows that the routine is not resumed and logs
  // nothing more.
  rt.frames(2);
  engine::log::unsubscribe(id);
  engine::log::set_echo(true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].kind, engine::log_kind::exception);
  EXPECT_THAT(lines[0].text, ::testing::HasSubstr("broken step"));
  EXPECT_THAT(lines[0].context, ::testing::HasSubstr("host"));
  EXPECT_EQ(rt.routine_count(), 0u);
}

TEST_F(routines, a_hidden_object_cannot_host_a_routine) {
  engine::log::set_echo(false);
  obj->set_active(false);
  auto handle = h->start_coroutine(h->waits(0.1, "x"));
  engine::log::set_echo(true);
  EXPECT_FALSE(handle);
  // Not even the first step ran, or the journal would hold its begin line.
  EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

TEST_F(routines, due_routines_step_in_the_order_they_started_and_a_stop_leaves_other_hosts_alone) {
  auto other = game_object::create("other")->add_component<host>();
  other->journal = &journal;
  auto neighbour = obj->add_component<host>();  // a second script on the same object
  neighbour->journal = &journal;
  rt.frames(1);
  journal.clear();
  // Starts are interleaved across three hosts, so removing two of them leaves gaps among the
  // entries; the remaining ones must keep their order.
  for (const char* tag : {"1", "2", "3"}) {
    h->start_coroutine(h->waits(0.1, std::string("h") + tag));
    other->start_coroutine(other->waits(0.1, std::string("o") + tag));
    neighbour->start_coroutine(neighbour->waits(0.1, std::string("n") + tag));
  }
  // Stops the routines of this one script. The neighbour sits on the same object and must keep its
  // own.
  h->stop_all_coroutines();
  engine::destroy(other->object());
  journal.clear();
  rt.advance(0.2);
  // Both scripts left on the object write an update line per frame; without them the order of the
  // ends can be compared exactly.
  std::erase(journal, "update");
  EXPECT_THAT(journal, ElementsAre("n1 ends", "n2 ends", "n3 ends"));
  EXPECT_EQ(rt.routine_count(), 0u);
}

}  // namespace
