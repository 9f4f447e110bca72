#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"
#include "scenes/course_popup.hpp"
#include "shell/course_plane.hpp"

namespace {

TEST(course_popup, the_template_wires_its_labels_into_the_plane) {
  engine::runtime rt;
  engine::ref<engine::game_object> root;
  rt.register_scene(0, "s", [&] { root = engine::game_object::create("root"); });
  rt.start(0);
  const auto popup = engine::instantiate(game::course_popup, *root);
  const auto plane = popup->get_component<game::course_plane>();
  ASSERT_TRUE(plane);
  plane->title->value = "教程:行动力";
  EXPECT_EQ(popup->find("title")->get_component<engine::text>()->value, "教程:行动力");
  EXPECT_EQ(plane->info.lock(), popup->find("info")->get_component<engine::text>().lock());
}

}  // namespace
