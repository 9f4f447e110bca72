/*
 * Builds small object trees in a running engine and checks the JSON that build_snapshot makes of
 * them: which objects it holds and in what order, which ids they carry, and how controls and label
 * text are written. The fixture starts the runtime, and objects made with game_object::create then
 * turn up under the snapshot's roots without being passed to it. The last test needs no engine and
 * covers the store that numbers published texts.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "front/snapshot.hpp"
#include "front/snapshot_store.hpp"

namespace {

using engine::game_object;
using nlohmann::json;

struct snapshot_building : ::testing::Test {
  engine::runtime rt;
  void SetUp() override {
    // The scene's function creates nothing, so a snapshot holds just what the test makes and
    // roots[0] can be read without a search.
    rt.register_scene(0, "s", [] {});
    rt.start(0);
  }

  // The names of the snapshot's objects, depth first in drawing order.
  static std::vector<std::string> names(const json& snapshot) {
    std::vector<std::string> out;
    // A std::function, because a lambda kept in an auto variable cannot call itself by name. Since
    // at() throws on a missing key, a node without a children array fails the test even if it has
    // no children.
    std::function<void(const json&)> visit = [&](const json& node) {
      out.push_back(node.at("name"));
      for (auto& child : node.at("children")) visit(child);
    };
    for (auto& root : snapshot.at("roots")) visit(root);
    return out;
  }
};

TEST_F(snapshot_building, holds_only_shown_objects_in_drawing_order) {
  // Created first but expected last: an object kept across scene loads is drawn after the scene's
  // own.
  auto kept = game_object::create("kept");
  kept->dont_destroy_on_load();
  auto canvas = game_object::create("canvas");
  canvas->add_child("a");
  auto hidden = canvas->add_child("hidden");
  hidden->add_child("under_hidden");
  canvas->add_child("b");
  // Switching off the parent also takes out under_hidden, which was never switched off itself.
  hidden->set_active(false);
  game_object::create("off")->set_active(false);

  EXPECT_EQ(names(front::build_snapshot(rt)), (std::vector<std::string>{"canvas", "a", "b", "kept"}));

  // The order a, hidden, b becomes hidden, b, a: the hidden object kept its place among its
  // siblings while it was off.
  canvas->child(0)->set_as_last_sibling();
  hidden->set_active(true);
  EXPECT_EQ(names(front::build_snapshot(rt)),
            (std::vector<std::string>{"canvas", "hidden", "under_hidden", "b", "a", "kept"}));
}

TEST_F(snapshot_building, ids_stay_with_their_objects_across_frames) {
  auto canvas = game_object::create("canvas");
  auto first = canvas->add_child("first");
  auto second = canvas->add_child("second");
  auto before = front::build_snapshot(rt);
  rt.frames(3);
  // After the next frame second moves from index 1 to index 0 but keeps its id, so objects are to
  // be followed by id and not by place.
  engine::destroy(first);
  rt.frames(1);
  auto after = front::build_snapshot(rt);
  EXPECT_EQ(before["roots"][0]["id"], canvas->id());
  EXPECT_EQ(before["roots"][0]["children"][1]["id"], second->id());
  ASSERT_EQ(after["roots"][0]["children"].size(), 1u);
  EXPECT_EQ(after["roots"][0]["children"][0]["id"], second->id());
}

TEST_F(snapshot_building, describes_each_enabled_control) {
  auto node = game_object::create("panel");
  auto label = node->add_component<engine::text>();
  label->value = "<color=#ff0000>险</color>境";
  label->alignment = engine::text_alignment::middle_center;
  auto s = node->add_component<engine::slider>();
  s->max_value = 2;
  s->set_value(0.3f);
  auto b = node->add_component<engine::button>();
  // A button that cannot be used is still sent, with interactable false, while the disabled image
  // below is left out altogether.
  b->interactable = false;
  node->add_component<engine::image>()->set_enabled(false);

  auto panel = front::build_snapshot(rt)["roots"][0];
  EXPECT_FALSE(panel["text"].contains("value")) << "the text goes out once, as its runs";
  EXPECT_EQ(panel["text"]["runs"], json::parse(R"([{"text":"险","color":"#ff0000"},{"text":"境"}])"));
  EXPECT_EQ(panel["text"]["align"], "middle_center");
  // No colour was set on the label, so this is its default, written with eight digits; the run
  // above keeps the six of its tag.
  EXPECT_EQ(panel["text"]["color"], "#1a1a1aff");
  EXPECT_EQ(panel["slider"]["value"], 0.3);  // the float's shortest text, not the double next to it
  EXPECT_EQ(panel["slider"]["max"], 2);
  EXPECT_EQ(panel["button"]["interactable"], false);
  EXPECT_FALSE(panel.contains("image"));
}

// A label of a class of its own, and a script that is no control, on objects met before and after.
struct titled_label : engine::text {};
struct plain_script : engine::component {};

TEST_F(snapshot_building, a_control_of_a_derived_class_is_drawn_as_its_control_every_time) {
  // The second round meets the same classes on a new object, so whatever is remembered about a
  // class from the first round has to hold here too.
  for (int round = 0; round < 2; ++round) {
    auto node = game_object::create("n");
    // Added first, so the search for a control has to go on past a component that is none.
    node->add_component<plain_script>();
    node->add_component<titled_label>()->value = "道";
    node->add_component<engine::text>()->value = "second label, not drawn";
    auto panel = front::build_snapshot(rt)["roots"][0];
    EXPECT_EQ(panel["text"]["runs"], json::parse(R"([{"text":"道"}])")) << round;
    EXPECT_FALSE(panel.contains("button")) << round;
    engine::destroy(node);
    rt.frames(1);
  }
}

TEST_F(snapshot_building, plain_labels_keep_their_markup_as_text) {
  auto label = game_object::create("l")->add_component<engine::text>();
  label->value = "<b>不解析</b>";
  label->rich_text = false;
  EXPECT_EQ(front::build_snapshot(rt)["roots"][0]["text"]["runs"], json::parse(R"([{"text":"<b>不解析</b>"}])"));
}

TEST_F(snapshot_building, broken_utf8_in_a_label_does_not_break_the_snapshot) {
  // The literal is split because b is a hex digit and would be read as part of the \xff escape.
  game_object::create("l")->add_component<engine::text>()->value = "a\xff" "b";
  auto text = front::snapshot_text(rt);
  EXPECT_NE(text.find("a\xef\xbf\xbd" "b"), std::string::npos);
}

TEST(snapshot_store, version_grows_only_when_the_text_changes) {
  front::snapshot_store store;
  // Versions start at 1, and a repeated text returns the current number again.
  EXPECT_EQ(store.publish("a"), 1u);
  EXPECT_EQ(store.publish("a"), 1u);
  EXPECT_EQ(store.publish("b"), 2u);
  auto latest = store.latest();
  EXPECT_EQ(latest.version, 2u);
  EXPECT_EQ(latest.text, "b");
}

}  // namespace
