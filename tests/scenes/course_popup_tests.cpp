/*
 * Checks the tutorial popup at two levels: cloned alone under a bare root object, and opened by
 * the running game. The first level covers wiring, colour marks and closing, with frames run by
 * hand so that the plane can process its labels and input. The second adds the saved list of seen
 * courses, which decides whether a tutorial opens at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/input_event.hpp"
#include "engine/runtime.hpp"
#include "game_fixture.hpp"
#include "persistence/player_data.hpp"
#include "scenes/course_popup.hpp"
#include "shell/course_plane.hpp"
#include "world/course.hpp"

namespace {

struct course_popup : ::testing::Test {
  engine::runtime rt;
  engine::ref<engine::game_object> root;
  void SetUp() override {
    // The root is created when the scene is built, so it can be used only after the start below.
    rt.register_scene(0, "s", [this] { root = engine::game_object::create("root"); });
    rt.start(0);
  }
  // A popup cloned as the tutorial does it: the creator fills the labels before the first frame.
  engine::ref<game::course_plane> open(const std::string& title, const std::string& info) {
    const auto popup = engine::instantiate(game::course_popup, *root);
    const auto plane = popup->get_component<game::course_plane>();
    plane->title->value = title;
    plane->info->value = info;
    // The marks are turned into tags by the time this frame ends, so the labels must be filled
    // before it.
    rt.frames(1);
    return plane;
  }
};

TEST_F(course_popup, the_template_wires_its_labels_and_close_control_into_the_plane) {
  const auto popup = engine::instantiate(game::course_popup, *root);
  const auto plane = popup->get_component<game::course_plane>();
  ASSERT_TRUE(plane);
  // Comparing the locked pointers tests identity: the plane must refer to the labels inside this
  // very clone, not merely to ones with equal text.
  EXPECT_EQ(plane->title.lock(), popup->find("title")->get_component<engine::text>().lock());
  EXPECT_EQ(plane->info.lock(), popup->find("info")->get_component<engine::text>().lock());
  EXPECT_EQ(plane->close_button.lock(), popup->find("close_button")->get_component<engine::button>().lock());
}

TEST_F(course_popup, the_short_colour_marks_of_the_text_become_colour_tags) {
  struct marks {
    const char* written;
    const char* shown;
  };
  // The y mark becomes #D4B307 and the g mark #87B549. The rows cover one mark, a repeated mark,
  // both kinds together and plain text.
  const marks cases[] = {
      {"按下<y>下一年</y>", "按下<color=#D4B307>下一年</color>"},
      {"可得<g>灵力</g>与<g>体术</g>", "可得<color=#87B549>灵力</color>与<color=#87B549>体术</color>"},
      {"<y>行动力</y>用尽,<g>来年</g>再补", "<color=#D4B307>行动力</color>用尽,<color=#87B549>来年</color>再补"},
      {"没有标记的话", "没有标记的话"},
  };
  for (const auto& c : cases) {
    const auto plane = open("教程:<y>行动力</y>", c.written);
    EXPECT_EQ(plane->info->value, c.shown);
    // Only the info text is converted; the title keeps its marks as written.
    EXPECT_EQ(plane->title->value, "教程:<y>行动力</y>");
  }
}

TEST_F(course_popup, closing_destroys_the_popup_and_the_next_tutorial_clones_a_new_one) {
  const auto first = open("教程:成年", "从今往后的路要自己走了");
  rt.post_input({engine::input_event::kind::click, first->close_button->object().id()});
  rt.frames(1);
  // The reference does not keep the plane alive, so it turns null once the popup is destroyed.
  EXPECT_TRUE(first.is_null());
  EXPECT_EQ(root->child_count(), 0);
  const auto second = open("教程:丹药", "丹药能提升灵力");
  EXPECT_EQ(root->child_count(), 1);
  EXPECT_EQ(second->info->value, "丹药能提升灵力");
}

using tutorial_on_the_game_screen = scenes_test::game_fixture;

TEST_F(tutorial_on_the_game_screen, a_tutorial_opens_the_real_popup_once_and_its_control_closes_it) {
  start_game();
  click("start_button");
  // The game screen may open tutorials of its own at its first frame: they are read and closed.
  while (shown("course_plane")) click("close_button");
  // Loaded after the loop above, so that tutorials the game opened by itself count as seen.
  const std::vector<int> seen = game::player_data::load().course_data;
  // Finds the lowest id not yet seen: a list of 0, 1 and 3 gives 2. If every course had been seen,
  // at() below would throw.
  int id = 0;
  while (std::find(seen.begin(), seen.end(), id) != seen.end()) ++id;
  const game::course tutorial = game::course::get_course_list().at(static_cast<std::size_t>(id));

  game::course::display_course(id);
  const auto popup = shown("course_plane");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->find("title")->get_component<engine::text>()->value, "教程:" + tutorial.name);
  click("close_button");
  EXPECT_FALSE(shown("course_plane"));
  // The first display marked the course as seen, so asking again opens nothing.
  game::course::display_course(id);
  EXPECT_FALSE(shown("course_plane"));
}

}  // namespace
