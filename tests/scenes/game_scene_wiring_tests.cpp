/*
 * Checks that a freshly loaded game screen is wired to its world, panels and tutorials. Some tests
 * set a flag on ui().m and load scene 2 again, so that the new screen starts under that flag.
 * Others press buttons or set fields of the running life and read panels and labels back, with
 * small helpers turning popups and activities into lists that matchers can compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_scene_fixture.hpp"
#include "panels/action_panel.hpp"
#include "persistence/player_data.hpp"
#include "shell/course_plane.hpp"
#include "world/course.hpp"
#include "world/event_acdata.hpp"
#include "world/extra_activaty.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using game_screen = game_scene_test::game_scene_fixture;

// The tutorial popups under the game screen's own object.
std::vector<engine::ref<game::course_plane>> popups(const game::game_base_ui& ui) {
  // Walks the direct children in child order; the tutorial list test relies on this to find the
  // newest popup at the back.
  std::vector<engine::ref<game::course_plane>> found;
  for (const auto& child : ui.object().children()) {
    if (auto plane = child->get_component<game::course_plane>()) found.push_back(plane);
  }
  return found;
}

std::vector<std::string> activity_names(const std::vector<game::event_acdata>& list) {
  std::vector<std::string> names;
  for (const auto& a : list) names.push_back(a.name);
  return names;
}

TEST_F(game_screen, a_new_world_is_seeded_with_its_pools_and_the_first_tutorials_show_once) {
  EXPECT_EQ(sp().ordinary_event_pool.size(), 50u);
  EXPECT_EQ(sp().kun_pool.size(), 49u);
  EXPECT_EQ(ui().can_run_list.size(), 23u);
  EXPECT_EQ(sp().laofengzi_pool.size(), 18u);
  EXPECT_EQ(sp().spider_sprite_girl_pool.at(1), "看起来冷酷又有一丝迷人的蜘蛛精");
  EXPECT_THAT(sp().sixiang_pool, ElementsAre(game::element::gold, game::element::wood, game::element::water,
                                             game::element::fire));
  EXPECT_EQ(sp().yunjie_gongfa_shop_pool.at(27), 14);
  const auto extra = game::extra_activaty::get_extra_activaty_list().at(1);
  EXPECT_THAT(activity_names(sp().extra_activaty_list), Contains(extra.name));
  EXPECT_THAT(activity_names(sp().area_maps.at(0)), Contains("聚宝坊"));
  EXPECT_TRUE(race_panel_opened);
  EXPECT_TRUE(game_panel_hidden) << "nothing of the main screen can be pressed before a life exists";

  ASSERT_EQ(opening_tutorials.size(), 2u);
  EXPECT_EQ(opening_tutorials.front(), "教程:" + game::course::get_course_list().at(1).name);
  // Both opening tutorials are read back from the stored player data. That record outlives the
  // scene, which is why the second load opens no popup.
  EXPECT_THAT(game::player_data::load().course_data, ElementsAre(1, 2));
  rt.load_scene(2);
  rt.frames(2);
  EXPECT_THAT(popups(ui()), IsEmpty()) << "a second game screen shows them no more";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(game_screen, the_content_reduced_mode_closes_two_activities_and_one_sect) {
  // The flag must be set before the load, since the pools and area lists are filled while the new
  // screen starts.
  ui().m->is_cut_text = true;
  rt.load_scene(2);
  rt.frames(2);
  EXPECT_THAT(activity_names(sp().area_maps.at(0)), Not(Contains("聚宝坊")));
  EXPECT_THAT(activity_names(sp().area_maps.at(0)), Not(Contains("奴隶市场")));
  EXPECT_THAT(sp().cant_add_team_pool, ElementsAre(game::team_type::hehuan));
}

TEST_F(game_screen, a_continued_life_drops_the_point_panel_and_seeds_nothing) {
  ui().m->is_saved = true;
  rt.load_scene(2);
  rt.frames(2);
  // The point panel is tested as a reference and not by visibility: it has to be gone, while the
  // race panel is merely hidden. The load also uses up is_saved.
  EXPECT_FALSE(panel<game::new_life_panels>().add_point_plane);
  EXPECT_FALSE(panel<game::new_life_panels>().select_race_plane->active_self());
  EXPECT_FALSE(ui().game_plane->active_self()) << "nothing of the fresh world is shown before the saved one is in";
  EXPECT_FALSE(ui().m->is_saved);
  EXPECT_THAT(sp().ordinary_event_pool, IsEmpty());
  EXPECT_THAT(sp().area_maps, IsEmpty());
}

// A panel kind that the panel list never adds.
struct panel_not_listed : game::screen_panel {};

TEST_F(game_screen, a_panel_missing_from_the_screen_is_named_when_asked_for) {
  try {
    game::panel_of<panel_not_listed>(ui());
    // Reached only when panel_of returns; the lookup has to throw, naming the missing type, rather
    // than hand back an empty reference.
    FAIL() << "no panel_not_listed is on the screen";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("panel_not_listed"));
  }
}

TEST_F(game_screen, the_action_command_built_by_the_scene_is_bound_by_its_panel) {
  press(panel<game::action_panel>().ac_display_button);
  EXPECT_TRUE(panel<game::action_panel>().ac_plane->active_self());
  press(panel<game::action_panel>().ac_display_button);
  EXPECT_FALSE(panel<game::action_panel>().ac_plane->active_self()) << "a second press hides it";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(game_screen, the_tutorial_list_is_rebuilt_each_time_and_shows_any_tutorial_again) {
  const auto tutorials = game::course::get_course_list();
  press(ui().course_button);
  // The second press is what proves the rebuild: rows added to the old ones would give twice the
  // number of tutorials. It must not act as a toggle either, as the list is still shown.
  press(ui().course_button);
  const auto rows = ui().course_lister_plane->child(0)->child(0)->child(0);
  ASSERT_EQ(rows->child_count(), static_cast<int>(tutorials.size()));
  EXPECT_TRUE(ui().course_lister_plane->active_self());

  // Popups from the start may still be open, so the count is compared with the one before.
  // Tutorial 1 is already recorded as seen, and its row opens it nonetheless.
  const std::size_t before = popups(ui()).size();
  press(rows->child(1)->get_component<engine::button>());
  ASSERT_EQ(popups(ui()).size(), before + 1);
  EXPECT_EQ(popups(ui()).back()->title->value, "教程:" + tutorials.at(1).name);
  EXPECT_EQ(popups(ui()).back()->info->value, tutorials.at(1).info);
}

TEST_F(game_screen, closing_the_main_panels_keeps_the_chosen_one_as_it_is) {
  for (const auto& panel : ui().main_planes) panel->set_active(true);
  // The argument is an index into main_planes: of the four panels shown, 1 leaves the second.
  ui().close_main_planes(1);
  std::vector<bool> shown;
  for (const auto& panel : ui().main_planes) shown.push_back(panel->active_self());
  EXPECT_THAT(shown, ElementsAre(false, true, false, false));
}

TEST_F(game_screen, the_status_labels_follow_the_life_every_frame) {
  p().name = "林舟";
  p().money = 35;
  sp().ac_point = 123;
  rt.frames(1);
  EXPECT_EQ(ui().ac_point_text->value, "123");
  EXPECT_EQ(ui().main_menu_text.at(0)->value, "林舟");
  EXPECT_EQ(ui().main_menu_text.at(2)->value, "财富:35\n道义:0\n悬赏:0\n");
  // rfind with position 0 tests for a prefix, so the value after the second caption is left open.
  EXPECT_EQ(ui().main_menu_text.at(1)->value.rfind("体术:0\n灵力:", 0), 0u);
}

}  // namespace
