/*
 * Checks what a battle shows around its hits: the text log, the order of fighters, the action
 * strip and the info panel. The tests act on the real battle panel that the fixture sets up and
 * read results back from its widgets. Text already shown is read with log_lines, while lines still
 * waiting are found with pending_has. Some effects land only when a frame runs, so those tests
 * step the runtime before they look.
 */
#include <gmock/gmock.h>

#include "combat/fight_actionline.hpp"
#include "combat/fight_tool.hpp"
#include "engine/ui/scrollbar.hpp"
#include "tests/combat/battle_fixture.hpp"
#include "world/ids/skill.hpp"
#include "world/skill.hpp"

namespace {

using combat_test::battle_fixture;
using game::fight_tool;

struct battle_log : battle_fixture {
  void fill(int lines) {
    std::vector<std::string> many;
    for (int i = 0; i < lines; ++i) many.push_back("第" + std::to_string(i) + "行");
    fight_tool::update_fight_text(many);
  }
};

TEST_F(battle_log, a_hidden_panel_drops_single_lines_but_takes_a_flush) {
  plane->set_active(false);
  fight_tool::update_fight_text("看不见的一行");
  EXPECT_TRUE(log_lines().empty());
  fight_tool::update_fight_text(std::vector<std::string>{"一", "二"});
  EXPECT_THAT(log_lines(), ::testing::ElementsAre("一", "二"));
}

TEST_F(battle_log, the_log_is_cut_back_to_thirty_lines_once_it_reaches_forty) {
  fill(38);
  // This makes 39 lines, one short of the cut; the next makes 40, and the newest 30 stay, numbers
  // 10 to 39.
  fight_tool::update_fight_text("第38行");
  EXPECT_EQ(log_lines().size(), 39u);
  fight_tool::update_fight_text("第39行");
  const auto lines = log_lines();
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.front(), "第10行");
  EXPECT_EQ(lines.back(), "第39行");
}

TEST_F(battle_log, blanks_become_no_break_spaces_and_the_log_scrolls_to_its_end) {
  // Starts the bar away from 0, so that the move to the end can be seen; it comes with the next
  // frame, not with the new line.
  battle().fight_info_scrollbar->set_value(1.0f);
  fight_tool::update_fight_text("剑 气 纵 横");
  EXPECT_EQ(log_lines().back(), "剑\u00A0气\u00A0纵\u00A0横");
  EXPECT_FLOAT_EQ(battle().fight_info_scrollbar->value(), 1.0f);
  rt.frames(1);
  EXPECT_FLOAT_EQ(battle().fight_info_scrollbar->value(), 0.0f);
}

TEST_F(battle_log, fighters_are_sorted_by_speed_and_first_strikers_lead_in_reverse) {
  auto slow = enlist(record(1, 1), 0);
  auto quick = enlist(record(1, 1), 1);
  auto quick_too = enlist(record(1, 1), 1);
  slow->speed = 5;
  quick->speed = 9;
  quick_too->speed = 9;
  // A reference to the battle's own list, so each sort starts from the order the last one left.
  auto& list = battle().fight_characters;
  fight_tool::sort_fightcharacters(list);
  // The two fighters of speed 9 keep the order they had in the list.
  EXPECT_EQ(list, (std::vector{quick, quick_too, slow}));

  slow->skills.push_back(game::skill::get_skill_by_id(game::ids::skill::feilei));
  fight_tool::sort_fightcharacters(list);
  EXPECT_EQ(list, (std::vector{slow, quick, quick_too}));
  EXPECT_TRUE(pending_has("触发飞雷功法效果:战斗必定先手"));

  quick->speed = 10;
  quick_too->speed = 20;
  for (const auto& f : {quick, quick_too}) f->skills.push_back(game::skill::get_skill_by_id(game::ids::skill::feilei));
  // Takes back the feilei added last, so slow is an ordinary fighter again.
  slow->skills.pop_back();
  fight_tool::sort_fightcharacters(list);
  // By speed alone quick_too (20) would precede quick (10); among first strikers that order is
  // turned round, and slow follows without the skill.
  EXPECT_EQ(list, (std::vector{quick, quick_too, slow}));
}

TEST_F(battle_log, an_entry_of_the_strip_goes_when_its_fighter_is_down_to_a_tenth) {
  auto f = enlist(record(100, 50), 0);
  auto entry = engine::instantiate(battle().action_line_perfab, battle().action_line_partent.get());
  entry->get_component<game::fight_actionline>()->this_f = f;
  f->hp = 130;
  rt.frames(1);
  EXPECT_EQ(battle().action_line_partent->child_count(), 1);
  EXPECT_EQ(entry->get_component_in_children<engine::text>()->value, "试剑人");
  // The limit is 0.1 hit points, not a tenth of the maximum, and a fighter exactly on it already
  // loses its entry.
  f->hp = 0.1f;
  rt.frames(1);
  EXPECT_EQ(battle().action_line_partent->child_count(), 0);
}

TEST_F(battle_log, an_info_panel_shows_a_fighter_and_empties_with_none) {
  auto f = enlist(record(100, 50), 1);
  battle().display_player_info(f.get());
  EXPECT_EQ(battle().player_texts.at(1)->value, "260.0/260.0");
  EXPECT_EQ(battle().player_texts.at(5)->value, "体术防御: 2.5");
  EXPECT_FLOAT_EQ(battle().player_info_hp_slider->value(), 1.0f);
  // A null fighter is a valid argument: it clears the name and sets the bar to 0, so nothing of
  // the last fighter stays there.
  battle().display_player_info(nullptr);
  EXPECT_TRUE(battle().player_texts.at(0)->value.empty());
  EXPECT_FLOAT_EQ(battle().player_info_hp_slider->value(), 0.0f);
}

}  // namespace
