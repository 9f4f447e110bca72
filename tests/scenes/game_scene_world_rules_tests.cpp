/*
 * Runs world rules against the real game screen and checks what they change there: popups, the
 * place label, the log, worn equipment, partners, enemies and character panels. Calls such as
 * course::display_course and map_tool::move are given no screen; they reach it through the running
 * life, so each test first prepares sp(), p() or ui(), then calls the rule and reads the screen
 * back. Some effects are checked straight after the call, others after one frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "panels/character_panel.hpp"
#include "persistence/base_save.hpp"
#include "persistence/player_data.hpp"
#include "shell/course_plane.hpp"
#include "world/course.hpp"
#include "world/item.hpp"
#include "world/map_tool.hpp"
#include "persistence/save_date.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/team_entity.hpp"

using game::element;
using game::team_type;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The rules of the world reaching the real game screen through the running life it registers.
struct world_rules_on_the_screen : game_scene_test::game_scene_fixture {
  // The tutorial popups under the game screen, oldest first.
  std::vector<engine::ref<game::course_plane>> popups() const {
    std::vector<engine::ref<game::course_plane>> open;
    for (const auto& child : ui().object().children()) {
      if (auto plane = child->get_component<game::course_plane>()) open.push_back(plane);
    }
    return open;
  }
  void close_popups() {
    // popups() returns its own list, so destroying planes does not disturb the loop. The frame
    // lets the destroyed objects leave the screen before the next count.
    for (const auto& plane : popups()) engine::destroy(plane->object_ref().lock());
    rt.frames(1);
  }
};

TEST_F(world_rules_on_the_screen, a_tutorial_shows_once_per_installation_and_is_recorded) {
  // Tutorials 1 and 2 come with the opening, so their popups are closed first, while their ids
  // stay at the front of the record.
  close_popups();
  game::course::display_course(3);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(popups().at(0)->title->value, "教程:" + game::course::get_course_list().at(3).name);
  EXPECT_EQ(popups().at(0)->info->value, game::course::get_course_list().at(3).info);
  EXPECT_THAT(game::player_data::load().course_data, ElementsAre(1, 2, 3));

  const auto file = game::base_save::path_of(game::player_data::file_name);
  const auto written = std::filesystem::last_write_time(file);
  game::course::display_course(3);
  EXPECT_EQ(popups().size(), 1u);
  EXPECT_EQ(std::filesystem::last_write_time(file), written) << "a tutorial already seen writes no file";
  EXPECT_THROW(game::course::display_course(99), std::out_of_range);
}

TEST_F(world_rules_on_the_screen, the_bounty_tutorial_opens_once_from_the_money_rule) {
  close_popups();
  // The first change records tutorial 7, so the second one opens nothing more.
  p().change_reward_money(5);
  p().change_reward_money(1);
  EXPECT_EQ(popups().size(), 1u);
  EXPECT_THAT(game::player_data::load().course_data, ElementsAre(1, 2, 7));
}

TEST_F(world_rules_on_the_screen, the_place_label_the_log_and_the_queue_are_the_screens) {
  game::map_tool::move("中州", 0);
  EXPECT_EQ(ui().now_stay_name->value, "当前位置:中州—九罗城");

  auto partner = std::make_shared<game::npc>();
  partner->id = 2;
  ui().partners = {partner};
  sp().leitinghai_open_timer = 19;
  // Event 30 is queued to show the difference: 494 opens without passing through next_event, and
  // 30 still waits after a frame.
  sp().next_event = {30};
  game::map_tool::check_leitinghai(sp());
  rt.frames(1);
  EXPECT_THAT(open_ids(), ElementsAre(494)) << "opened at once, ahead of the queue";
  EXPECT_THAT(sp().next_event, ElementsAre(30));
  EXPECT_EQ(ui().small_tips_text->value.rfind("<color=#747063>【地图】</color>", 0), 0u);
}

TEST_F(world_rules_on_the_screen, worn_equipment_comes_off_the_one_whose_bag_lost_its_last_piece) {
  // remove_item gets a bag and no owner, so the wearer has to be found from the bag. The partner
  // wears the same piece 8, so that a match by item id alone would strip the wrong character.
  auto partner = std::make_shared<game::npc>();
  game::item::add_item_to_bag(*partner, 8, game::item_type::zhuangbei, 1);
  ui().add_zhuangbei(*partner, 8);
  ui().partners = {partner};
  game::item::add_item_to_bag(p(), 8, game::item_type::zhuangbei, 1);
  ui().add_zhuangbei(p(), 8);
  game::item::remove_item(p().bag, 8, game::item_type::zhuangbei, 1);
  EXPECT_EQ(p().zhuangbei, -1);
  EXPECT_FLOAT_EQ(p().fire_defense, 0.0f) << "what the piece gave goes with it";
  EXPECT_EQ(partner->zhuangbei, 8) << "the partner's own piece is still in its bag";
  EXPECT_FLOAT_EQ(partner->fire_defense, 0.3f);
}

TEST_F(world_rules_on_the_screen, a_second_heavy_injury_ends_the_life_on_the_end_of_life_screen) {
  p().add_buff(7, 0, 0);
  p().add_buff(7, 0, 0);
  rt.frames(1);
  EXPECT_TRUE(seen("本次转生获得"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(world_rules_on_the_screen, a_partner_who_leaves_closes_the_character_panels) {
  auto partner = std::make_shared<game::npc>();
  partner->id = 4;
  partner->is_partner = true;
  ui().partners = {partner};
  panel<game::character_panel>().character_plane->set_active(true);
  panel<game::character_panel>().base_character_info_plane->set_active(true);
  partner->add_buff(7, 0, 0);
  // For a partner the second injury means leaving the party, and the panels close within the call,
  // with no frame in between.
  partner->add_buff(7, 0, 0);
  EXPECT_THAT(ui().partners, IsEmpty());
  EXPECT_FALSE(panel<game::character_panel>().character_plane->active_self());
  EXPECT_FALSE(panel<game::character_panel>().base_character_info_plane->active_self());
}

TEST_F(world_rules_on_the_screen, a_made_up_enemy) {
  // The first scripted draw is the number of element::fire, and it is fire that ends at 600
  // although the call passes element::physical. Scripting the draws makes the exact values below
  // repeatable.
  engine::random::script_ints({static_cast<int>(element::fire), 100, 100, 100, 100});
  auto enemy = ui().creat_a_enemy("山贼头目", false, 1200, 300, game::race::man, game::gender_type::male,
                                  element::physical, team_type::none);
  EXPECT_EQ(enemy->id, -11);
  EXPECT_EQ(enemy->name, "山贼头目");
  EXPECT_EQ(enemy->find_jingjie(team_type::none)->rank, 4);
  EXPECT_EQ(enemy->fire, 600);
  EXPECT_EQ(enemy->strength, 1200);
  EXPECT_EQ(enemy->body_art, 300);
  EXPECT_EQ(ui().enemys.back(), enemy);
  EXPECT_THAT(sp().next_event, IsEmpty()) << "a made-up enemy is no main player";

  auto weak = ui().creat_a_enemy("小妖", false, 80, 100, game::race::sprite, game::gender_type::female,
                                 element::wood, team_type::none);
  // 80 and 100 give rank 1 where 1200 and 300 gave rank 4. The new enemy joins the first in the
  // list instead of replacing it.
  EXPECT_EQ(weak->find_jingjie(team_type::none)->rank, 1);
  EXPECT_EQ(ui().enemys.size(), 2u);
}

TEST_F(world_rules_on_the_screen, a_wangui_members_ghosts_stay_out_of_the_prepared_battle) {
  // The bandit stands for a battle already prepared. Making the wangui member also makes ghosts,
  // which belong in its nagui_list and must not reach ui().enemys.
  auto bandit = ui().creat_a_enemy("山贼", false, 60, 60, game::race::man, game::gender_type::male, element::fire,
                                   team_type::none);
  game::npc_tool::add_team_npc("韩青", team_type::wangui, 1018);
  const auto& ghosts = sp().npcs.back()->find_jingjie(team_type::wangui)->nagui_list;
  // front() on an empty list is undefined, so the test stops here if no ghost was made.
  ASSERT_FALSE(ghosts.empty());
  EXPECT_EQ(ghosts.front()->this_race, game::race::ghost);
  EXPECT_THAT(ui().enemys, ElementsAre(bandit));
}

TEST_F(world_rules_on_the_screen, names_given_are_kept_in_the_lifes_name_file) {
  const auto names = game::npc_tool::get_random_name(3);
  EXPECT_EQ(game::save_date::random_name_load(1), names);
}

TEST_F(world_rules_on_the_screen, a_dead_characters_open_sheet_closes) {
  game::team_entity::team_start();
  game::npc_tool::add_team_npc("宋玉", team_type::hehuan, 1007);
  const auto disciple = sp().npcs.back();
  panel<game::character_panel>().character_plane->set_active(true);
  panel<game::character_panel>().base_character_info_plane->set_active(true);
  ui().now_select_character = disciple;
  // A stale row is planted so that the rebuild shows: a list merely added to would still begin
  // with it.
  panel<game::character_panel>().character_transform->add_child("row");
  ASSERT_EQ(panel<game::character_panel>().character_transform->child_count(), 1);
  // Copied before the death, so the row check does not depend on what dead() leaves in the
  // character.
  const std::string dead_name = *disciple->name;
  disciple->dead(true);
  EXPECT_FALSE(panel<game::character_panel>().base_character_info_plane->active_self());
  // The list is made anew: the player's row first, and no row for the dead.
  const auto& rows = panel<game::character_panel>().character_transform;
  ASSERT_GE(rows->child_count(), 1);
  EXPECT_EQ(rows->child(0)->name, "character_ui_button");
  for (const auto& row : rows->children()) {
    EXPECT_NE(row->child(0)->get_component<engine::text>()->value, dead_name);
  }
}

}  // namespace
