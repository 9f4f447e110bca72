/*
 * Checks which lifecycle calls objects and components get, in what order, and at which moment. The
 * tests build a small tree under root, change it by cloning, hiding, moving or destroying, and
 * compare the shared journal or the log before and after a frame. Awake and enable come within the
 * call that creates or shows an object, start and update come with the next frame, and the last
 * calls of a destroyed object come at the end of a frame. Many tests therefore clear the journal
 * after a first frame or assert before running one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "recorder.hpp"

using engine::game_object;
using engine::ref;
using engine_test::recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct lifecycle : ::testing::Test {
  std::vector<std::string> journal;  // outlives the runtime, whose end still writes to it
  engine::runtime rt;
  // Filled by the scene's builder, which start(0) runs before it returns, so tests can use it
  // without running a frame first.
  ref<game_object> root;

  void SetUp() override {
    rt.register_scene(0, "start", [this] { root = game_object::create("root"); });
    rt.start(0);
  }

  // A template that builds a row with a recorder, as scenes/ does.
  engine::object_template row_template(std::string tag) {
    // The tag is copied into the template, but the journal is reached through the fixture, so a
    // template must not be used after its test.
    return [this, tag](game_object& parent) {
      auto row = parent.add_child("row");
      row->add_component<recorder>(journal, tag);
      return row;
    };
  }
};

TEST_F(lifecycle, clone_is_last_child_and_starts_on_next_frame_with_fields_set_after_cloning) {
  root->add_child("first");
  auto clone = engine::instantiate(row_template("r"), *root);
  EXPECT_EQ(root->child_count(), 2);
  EXPECT_EQ(clone->sibling_index(), 1);
  EXPECT_THAT(journal, ElementsAre("r:awake", "r:enable"));  // creation calls before the call returns

  auto script = clone->get_component<recorder>();
  // Set after awake and enable but before the first frame; start must see 42 and not the initial
  // 0.
  script->field = 42;
  rt.frames(1);
  EXPECT_EQ(script->seen_in_start, 42);
  EXPECT_THAT(journal, ElementsAre("r:awake", "r:enable", "r:start", "r:update"));
}

TEST_F(lifecycle, hidden_clone_wakes_and_starts_only_once_shown) {
  auto clone = engine::instantiate(
      [this](game_object& parent) {
        auto row = parent.add_child("row");
        // Hiding has to come before add_component: on a shown row the recorder would wake at once,
        // and nothing would be left to test.
        row->set_active(false);
        row->add_component<recorder>(journal, "r");
        return row;
      },
      *root);
  rt.frames(3);
  EXPECT_THAT(journal, IsEmpty());
  clone->set_active(true);
  EXPECT_THAT(journal, ElementsAre("r:awake", "r:enable"));
  rt.frames(1);
  EXPECT_THAT(journal, ElementsAre("r:awake", "r:enable", "r:start", "r:update"));
}

TEST_F(lifecycle, destroy_leaves_parent_at_once_and_runs_disable_and_destroy_at_end_of_frame) {
  auto panel = root->add_child("panel");
  panel->add_component<recorder>(journal, "p");
  auto row = panel->add_child("row");
  row->add_component<recorder>(journal, "c");
  // Lets start and the first update pass, so that the journal cleared below will hold just the
  // calls of the destruction.
  rt.frames(1);
  journal.clear();

  // Destruction has two stages. The panel leaves its parent's child list in this call, while the
  // object, its references and its last calls stay until the frame ends.
  engine::destroy(panel);
  EXPECT_EQ(root->child_count(), 0);
  EXPECT_TRUE(panel);  // still there until the frame ends
  EXPECT_THAT(journal, IsEmpty());
  rt.frames(1);
  // The whole subtree is disabled, parent before child, before the first destroy call, so
  // on_destroy of the panel runs when the row is already disabled.
  EXPECT_THAT(journal, ElementsAre("p:disable", "c:disable", "p:destroy", "c:destroy"));
  EXPECT_FALSE(panel);
  EXPECT_FALSE(row);
  // A reference to a destroyed object throws on access instead of reaching freed memory.
  EXPECT_THROW(panel->name, engine::null_reference_error);
}

TEST_F(lifecycle, a_component_held_past_its_object_no_longer_reaches_it) {
  auto row = root->add_child("row");
  // The shared pointer keeps the component alive beyond its object. Its way back to the object
  // must then report the loss, and it must count as not enabled.
  std::shared_ptr<recorder> held = row->add_component<recorder>(journal, "r").lock();
  engine::destroy(row);
  rt.frames(1);
  EXPECT_FALSE(row);
  EXPECT_THROW(held->object(), engine::null_reference_error);
  EXPECT_FALSE(held->is_active_and_enabled());
}

// Awake is what earns the disable and destroy calls. The hidden recorder never woke and stays
// silent; the fresh one woke on cloning and is destroyed before its first frame, so it has both
// end calls but no start or update.
TEST_F(lifecycle, a_component_that_never_woke_gets_no_destroy_call_but_one_that_never_started_does) {
  auto hidden = root->add_child("hidden");
  hidden->set_active(false);
  hidden->add_component<recorder>(journal, "h");
  auto fresh = engine::instantiate(row_template("f"), *root);
  engine::destroy(hidden);
  engine::destroy(fresh);
  rt.frames(1);
  EXPECT_THAT(journal, ElementsAre("f:awake", "f:enable", "f:disable", "f:destroy"));
}

TEST_F(lifecycle, destroying_from_own_click_listener_and_own_update_is_safe) {
  auto row = root->add_child("row");
  auto press = row->add_component<engine::button>();
  press->on_click.add_listener([row] { engine::destroy(row); });
  // Added after the listener that destroys the row, to show that the click goes on to the
  // remaining listeners: the button lives until the end of the frame.
  press->on_click.add_listener([this] { journal.push_back("second listener"); });
  press->click();
  EXPECT_THAT(journal, ElementsAre("second listener"));

  struct self_destroyer : engine::component {
    // Takes the object out of root's child list while the frame is still running updates. Three
    // siblings do so, so the pass over them must cope with a list that shrinks under it.
    void update() override { engine::destroy(object()); }
  };
  for (int i = 0; i < 3; ++i) root->add_child("self")->add_component<self_destroyer>();
  rt.frames(3);
  EXPECT_EQ(root->child_count(), 0);
  EXPECT_FALSE(row);
}

TEST_F(lifecycle, show_and_hide_call_enable_and_disable_and_report_both_flags) {
  auto panel = root->add_child("panel");
  auto row = panel->add_child("row");
  row->add_component<recorder>(journal, "r");
  // Hiding the parent leaves the row's own flag set and changes just the combined one, yet the
  // row's component still gets its disable call.
  panel->set_active(false);
  EXPECT_TRUE(row->active_self());
  EXPECT_FALSE(row->active_in_hierarchy());
  panel->set_active(true);
  row->set_active(false);
  // Hiding what is already hidden must add no second disable. With no frame run, the journal holds
  // no start either.
  row->set_active(false);
  EXPECT_THAT(journal, ElementsAre("r:awake", "r:enable", "r:disable", "r:enable", "r:disable"));
}

TEST_F(lifecycle, sibling_order_and_child_access) {
  for (auto name : {"a", "b", "c"}) root->add_child(name);
  // The order goes from a b c to b c a, then back to a b c when the last child moves to index 0,
  // and then to b a c when b moves to the front.
  root->child(0)->set_as_last_sibling();
  EXPECT_EQ(root->child(2)->name, "a");
  root->child(2)->set_sibling_index(0);
  EXPECT_EQ(root->child(0)->name, "a");
  root->child(1)->set_as_first_sibling();
  std::vector<std::string> names;
  for (auto& c : root->children()) names.push_back(c->name);
  EXPECT_THAT(names, ElementsAre("b", "a", "c"));
  EXPECT_EQ(root->child(2)->sibling_index(), 2);
  // A bad index throws at either end, whereas a name that find does not know gives an empty
  // reference.
  EXPECT_THROW(root->child(3), std::out_of_range);
  EXPECT_THROW(root->child(-1), std::out_of_range);
  EXPECT_EQ(root->find("a")->name, "a");
  EXPECT_FALSE(root->find("nope"));
}

TEST_F(lifecycle, lookups_by_type) {
  struct marker : engine::component {
    int tag = 0;
  };
  auto panel = root->add_child("panel");
  auto deep = panel->add_child("a")->add_child("deep");
  deep->add_component<marker>()->tag = 2;
  panel->add_child("b")->add_component<marker>()->tag = 3;
  EXPECT_FALSE(panel->get_component<marker>());
  // The marker with tag 2 lies two levels down under a, the one with tag 3 one level down under b.
  // A search by levels would return 3.
  EXPECT_EQ(panel->get_component_in_children<marker>()->tag, 2);  // depth first
  EXPECT_EQ(panel->get_components_in_children<marker>().size(), 2u);
  panel->add_component<marker>()->tag = 1;
  EXPECT_EQ(panel->get_component_in_children<marker>()->tag, 1);  // self first
  // The search upwards also begins with the object itself, so deep finds its own 2. Its parent has
  // no marker and the search goes on to the panel's 1.
  EXPECT_EQ(deep->get_component_in_parent<marker>()->tag, 2);
  EXPECT_EQ(deep->parent()->get_component_in_parent<marker>()->tag, 1);

  // The one live, shown component: hidden ones are passed over, kept ones found.
  panel->set_active(false);
  EXPECT_FALSE(engine::find_object_of_type<marker>());
  // Created outside root's tree, so the hidden panel does not hide it.
  auto kept = game_object::create("kept");
  kept->add_component<marker>()->tag = 9;
  kept->dont_destroy_on_load();
  EXPECT_EQ(engine::find_object_of_type<marker>()->tag, 9);
}

TEST_F(lifecycle, exceptions_in_lifecycle_calls_are_logged_with_their_place_and_the_frame_goes_on) {
  struct faulty : engine::component {
    void update() override { throw std::runtime_error("boom"); }
  };
  std::vector<engine::log_entry> lines;
  engine::log::set_echo(false);
  // The subscriber writes into a local vector, so it must be unsubscribed before the test returns.
  auto id = engine::log::subscribe([&](const engine::log_entry& e) { lines.push_back(e); });
  root->add_child("bad")->add_component<faulty>();
  // Stands after the throwing sibling; its two updates show that the fault did not cut the frame
  // short.
  auto good = root->add_child("good")->add_component<recorder>(journal, "g");
  engine::log::info("plain");
  rt.frames(2);
  engine::log::unsubscribe(id);
  engine::log::set_echo(true);

  EXPECT_EQ(good->updates, 2);
  // One plain entry plus one exception for each of the two frames: a component that throws is
  // called again in the next frame.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].kind, engine::log_kind::log);
  EXPECT_STREQ(engine::log_kind_name(lines[0].kind), "log");
  EXPECT_EQ(lines[1].kind, engine::log_kind::exception);
  EXPECT_THAT(lines[1].text, ::testing::HasSubstr("boom"));
  EXPECT_THAT(lines[1].context, ::testing::HasSubstr("root/bad"));
  EXPECT_THAT(lines[1].context, ::testing::HasSubstr("update"));
}

TEST_F(lifecycle, on_enable_waits_for_its_own_awake_even_when_that_awake_adds_a_component) {
  struct builder : engine::component {
    std::vector<std::string>* journal = nullptr;
    void awake() override {
      journal->push_back("builder:awake begins");
      object().add_component<recorder>(*journal, "added");
      journal->push_back("builder:awake ends");
    }
    void on_enable() override { journal->push_back("builder:enable"); }
  };
  auto holder = root->add_child("holder");
  // The object is hidden so that awake waits until the journal pointer is set; on a shown object,
  // awake would run inside add_component with a null pointer.
  holder->set_active(false);
  holder->add_component<builder>()->journal = &journal;
  holder->set_active(true);
  // The added recorder gets both its calls inside the builder's awake, since the object is already
  // shown. The builder's own enable must still wait until its awake has returned.
  EXPECT_THAT(journal, ElementsAre("builder:awake begins", "added:awake", "added:enable", "builder:awake ends",
                                   "builder:enable"));
}

// A listener's fault names the control it belongs to, and the last calls of a destroyed object
// name the place it had before it was taken out of the tree.
TEST_F(lifecycle, faults_in_listeners_and_in_the_last_calls_of_a_destroyed_object_name_their_place) {
  struct faulty_end : engine::component {
    void on_disable() override { throw std::runtime_error("disable fault"); }
    void on_destroy() override { throw std::runtime_error("destroy fault"); }
  };
  std::vector<engine::log_entry> lines;
  engine::log::set_echo(false);
  auto id = engine::log::subscribe([&](const engine::log_entry& e) { lines.push_back(e); });
  auto panel = root->add_child("panel");
  auto b = panel->add_child("ok_button")->add_component<engine::button>();
  b->on_click.add_listener([] { throw std::runtime_error("listener fault"); });
  // The listener's exception is logged and does not leave click, so the test goes on without a
  // catch.
  b->click();
  panel->add_child("closing")->add_child("inner")->add_component<faulty_end>();
  // From here on the object has no parent, so a path worked out at the time of the last calls
  // would lack root/panel.
  engine::destroy(panel->find("closing"));
  rt.frames(1);
  engine::log::unsubscribe(id);
  engine::log::set_echo(true);

  // One entry from the listener and two from the destroyed object: a throwing on_disable does not
  // keep on_destroy from running.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0].context, ::testing::HasSubstr("root/panel/ok_button"));
  EXPECT_THAT(lines[0].context, ::testing::HasSubstr("listener"));
  EXPECT_THAT(lines[1].text, ::testing::HasSubstr("disable fault"));
  EXPECT_THAT(lines[1].context, ::testing::HasSubstr("root/panel/closing/inner"));
  EXPECT_THAT(lines[2].text, ::testing::HasSubstr("destroy fault"));
  EXPECT_THAT(lines[2].context, ::testing::HasSubstr("root/panel/closing/inner"));
}

}  // namespace
