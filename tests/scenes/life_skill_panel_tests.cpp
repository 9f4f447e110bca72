/*
 * Drives the life-skill panel through its own buttons and checks what the player then sees, gains
 * and pays. The fixture reads the list as row captions and presses a row by its exact caption,
 * which opens that skill's description; the button there then uses the skill. Tests set skills,
 * bag and NPCs in the shared game state before opening the list, because the rows are built from
 * that state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_scene_fixture.hpp"
#include "engine/random.hpp"
#include "panels/item_picker_panel.hpp"
#include "panels/life_skill_panel.hpp"
#include "world/ids/alchemy.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/life_skill.hpp"
#include "world/npc.hpp"

namespace {

using ::testing::ElementsAre;

struct life_skills : game_scene_test::game_scene_fixture {
  game::life_skill_panel& skills() const { return panel<game::life_skill_panel>(); }

  std::vector<std::string> rows() const {
    std::vector<std::string> words;
    for (const auto& row : skills().life_skill_transform->children()) {
      words.push_back(row->get_component_in_children<engine::text>(true)->value);
    }
    return words;
  }
  // The whole caption must match, level line included, so a skill that gains a level needs a new
  // string here. FAIL() leaves just this helper: the calling test is marked failed but runs on.
  void press_row(const std::string& caption) {
    for (const auto& row : skills().life_skill_transform->children()) {
      if (row->get_component_in_children<engine::text>(true)->value == caption) {
        press(row->get_component<engine::button>());
        return;
      }
    }
    FAIL() << "no row " << caption;
  }
};

TEST_F(life_skills, the_list_shows_known_skills_with_levels_then_the_locked_ones) {
  // Skills the fixture's player already has would add rows, and ElementsAre below demands the
  // exact list in order.
  p().life_skill.clear();
  game::life_skill::add_skill(p(), game::ids::life_skill::xingqie, 5);
  game::life_skill::add_skill(p(), game::ids::life_skill::liandan, 1);
  press(skills().life_button);
  ASSERT_TRUE(skills().life_plane->active_self());
  EXPECT_THAT(rows(), ElementsAre("妙手\nLV5(满级)", "吐丝\nLV1", "寻毒术\n未解锁", "炼蛊术\n未解锁", "下蛊术\n未解锁"));

  press_row("吐丝\nLV1");
  ASSERT_TRUE(skills().life_skill_plane->active_self());
  EXPECT_EQ(skills().life_skill_plane_text->value,
            "吐丝(LV1)(0/20):\n腹中丝囊初成,一次只吐得出薄薄一张蛛丝。\n消耗行动:10");
  press_row("妙手\nLV5(满级)");
  EXPECT_EQ(skills().life_skill_plane_text->value.substr(0, std::string("妙手(LV5)(满级):").size()), "妙手(LV5)(满级):");
  press(skills().close_life_skill_plane_button);
  EXPECT_FALSE(skills().life_skill_plane->active_self());
  press(skills().life_button);
  EXPECT_FALSE(skills().life_plane->active_self()) << "the control closes its own list";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(life_skills, silk_at_level_1_spins_one_sheet_and_theft_needs_a_mark) {
  p().life_skill.clear();
  p().bag.clear();
  game::life_skill::add_skill(p(), game::ids::life_skill::liandan, 1);
  game::life_skill::add_skill(p(), game::ids::life_skill::xingqie, 1);
  press(skills().life_button);
  press_row("吐丝\nLV1");
  // Read before the use, so later checks are differences from it and do not depend on the size of
  // the starting pool.
  const int points = sp().ac_point;
  press(skills().life_skill_plane_button);
  EXPECT_EQ(sp().ac_point, points - 10);
  EXPECT_EQ(game::item::get_item_num(p().bag, game::ids::alchemy::zhusi.id, game::ids::alchemy::zhusi.kind), 1);
  EXPECT_TRUE(seen("产出了1张蜘蛛丝"));
  EXPECT_FALSE(seen("一大团蜘蛛丝"));
  EXPECT_EQ(game::life_skill::find_skill(p().life_skill, game::ids::life_skill::liandan)->exp, 2);
  EXPECT_FALSE(skills().life_skill_plane->active_self());

  // With no NPC at hand the theft finds no one to aim at; it must stop before its cost is taken.
  sp().npcs.clear();
  press_row("妙手\nLV1");
  press(skills().life_skill_plane_button);
  EXPECT_TRUE(seen("周围没有可以变为目标的npc"));
  EXPECT_EQ(sp().ac_point, points - 10) << "a theft without a mark costs nothing";

  game::life_skill::add_skill(p(), game::ids::life_skill::xundu, 1);
  // The first press closes the open list and the second builds it again, so the newly learnt skill
  // has its LV1 row instead of the locked one.
  press(skills().life_button);
  press(skills().life_button);
  press_row("寻毒术\nLV1");
  press(skills().life_skill_plane_button);
  rt.frames(1);
  EXPECT_THAT(open_ids(), ElementsAre(game::ids::event::xundu));
  // 10 for the silk and 15 for the poison search; the refused theft between them adds nothing.
  EXPECT_EQ(sp().ac_point, points - 10 - 15);
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace

namespace {

TEST_F(life_skills, a_theft_takes_money_and_a_unit_and_costs_justice_either_way) {
  p().life_skill.clear();
  game::life_skill::add_skill(p(), game::ids::life_skill::xingqie, 1);
  sp().npcs.clear();
  auto mark = std::make_shared<game::npc>();
  mark->id = 4243;
  mark->name = "富商";
  mark->now_place = sp().now_place;
  mark->money = 100;
  game::item::add_item_to_bag(*mark, game::ids::item::danyao::juling_dan.id, game::item_type::danyao, 2);
  // A second handle to the stack in the mark's bag, so its count can still be read after the
  // theft. The count is then set to 2, which makes the expected remainder 1.
  const auto pill = mark->bag.front();
  pill->num = 2;
  sp().npcs.push_back(mark);
  const int money = p().money;
  const int justice = p().justice;

  press(skills().life_button);
  press_row("妙手\nLV1");
  press(skills().life_skill_plane_button);
  // Scripted once the picker is open, so the roll is there for the theft that the pick below sets
  // off.
  engine::random::script_floats({0.0f});
  for (const auto& row : panel<game::item_picker_panel>().ordinary_select_items_transform->children()) {
    if (row->get_component_in_children<engine::text>(true)->value == mark->_name()) press(row->get_component<engine::button>());
  }
  // 20 of the mark's 100 change hands, and the same 20 must arrive with the player.
  EXPECT_EQ(mark->money, 80);
  EXPECT_EQ(p().money, money + 20);
  EXPECT_EQ(pill->num, 1);
  EXPECT_TRUE(seen("使用行窃成功并获得了20金钱和" + pill->_name() + "1个"));
  EXPECT_TRUE(seen("因为行窃道义-3"));
  EXPECT_EQ(p().justice, justice - 3);
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
