/*
 * Checks what an event panel shows and which event follows when it is left. Opening a panel
 * settles which event it really stands for: 388 may draw another from the pool or fall back to
 * idling or training, and now_event tells the result. The text then has its placeholders filled
 * in, and the answers may gain a way out at a great age. Pressing an answer or the close control
 * hands over to the waiting queue at once, but the new panel becomes the current event in its
 * first frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "world/event_talk.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using event_panel = game_scene_test::game_scene_fixture;

// The answers as the event data holds them, before a panel adds or leaves out any. The id must
// belong to an existing event, since the result is used without a check.
std::vector<std::string> answers_of(int id) { return game::event_talk::get_event_data_by_id(id)->select_item; }

TEST_F(event_panel, the_ordinary_event_on_an_empty_pool_takes_turns_idling_and_training) {
  sp().ordinary_event_pool.clear();
  const int power = p().strength;
  const int body_art = p().body_art;
  // Idling (41) and training (153) take turns, beginning with idling. Three openings therefore
  // hold one training, which is the single point of power and of body art expected at the end.
  const std::vector<int> want = {41, 153, 41};
  for (std::size_t open = 0; open < want.size(); ++open) {
    serve({388});
    auto& panel = only_panel();
    EXPECT_EQ(game::event_system::now_event->id, want.at(open)) << open;
    EXPECT_EQ(answers(panel), answers_of(388)) << "the fallback keeps the answers of 388";
    const std::string text = panel.event_info->value;
    EXPECT_NE(text.find(want.at(open) == 41 ? "无所事事的过去了一季度。" : "你努力修炼。"), std::string::npos) << text;
    press(panel.select_items.at(0));
    rt.frames(1);
  }
  EXPECT_EQ(p().strength, power + 1);
  EXPECT_EQ(p().body_art, body_art + 1);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(event_panel, a_child_idles_in_words_of_its_own) {
  sp().ordinary_event_pool.clear();
  // The event is the same fallback as for a grown person; the age alone changes the words.
  p().age = 14;
  serve({388});
  EXPECT_NE(only_panel().event_info->value.find("小时候的你无所事事的度过了一季度"), std::string::npos);
}

TEST_F(event_panel, the_ordinary_event_draws_from_the_pool_and_uses_the_drawn_id_up) {
  sp().ordinary_event_pool = {131};
  serve({388});
  EXPECT_EQ(game::event_system::now_event->id, 131);
  EXPECT_THAT(sp().ordinary_event_pool, IsEmpty());
  // Unlike the fallback, a drawn event brings its own answers and not those of 388.
  EXPECT_EQ(answers(only_panel()), answers_of(131));

  only_panel().close_button->click();
  rt.frames(1);
  // Draw 0 takes 388 itself, which is used up and leaves {70, 70}. Draw 1 then takes the second
  // 70, and one 70 remains.
  sp().ordinary_event_pool = {388, 70, 70};
  engine::random::script_ints({0, 1});
  serve({388});
  EXPECT_EQ(game::event_system::now_event->id, 70) << "388 drawn again draws once more";
  EXPECT_THAT(sp().ordinary_event_pool, ElementsAre(70));
}

TEST_F(event_panel, the_way_out_of_an_endless_life_shows_above_age_1010_only) {
  // The two ages stand on either side of the limit: 1010 still shows the written answers alone.
  for (const int age : {1010, 1011}) {
    p().age = age;
    serve({30});
    auto& panel = only_panel();
    std::vector<std::string> want = answers_of(30);
    if (age > 1010) want.push_back("结束转生");
    EXPECT_EQ(answers(panel), want) << age;
    // The last answer is an ordinary one at 1010, which frees the screen for the next round, and
    // the way out at 1011.
    press(panel.select_items.back());
    rt.frames(1);
    if (age > 1010) {
      EXPECT_TRUE(seen("本次转生获得")) << "its goto ends the life";
    }
  }
}

TEST_F(event_panel, an_answer_puts_its_goto_first_and_the_next_panel_opens_after_the_press) {
  // The outcome of a won fight offers kill or spare.
  sp().fight_result = true;
  // 30 waits behind the fight's outcome to show that the goto of the pressed answer overtakes it.
  // Put at the end of the queue instead, 60 would open after 30.
  sp().next_event = {56, 30};
  ui().creat_next_event();
  rt.frames(1);
  ASSERT_EQ(answers(only_panel()).size(), 2u);
  EXPECT_FALSE(only_panel().close_button->object().active_self());
  press(only_panel().select_items.at(1));
  EXPECT_THAT(open_ids(), ElementsAre(60));
  EXPECT_THAT(sp().next_event, ElementsAre(30));
  EXPECT_EQ(game::event_system::now_event, nullptr) << "not until the new panel's first frame";
  rt.frames(1);
  EXPECT_EQ(game::event_system::now_event->id, 60);
}

TEST_F(event_panel, a_panel_without_answers_closes_with_its_own_control_and_serves_the_queue) {
  sp().next_event = {41, 30};
  ui().creat_next_event();
  rt.frames(1);
  auto& panel = only_panel();
  EXPECT_TRUE(panel.select_items.empty());
  // With no answers to press, this control is the way on, so it has to be shown and not merely
  // exist.
  ASSERT_TRUE(panel.close_button->object().active_in_hierarchy());
  // No frame runs between the press and the checks: the next panel is created within the press
  // itself.
  press(panel.close_button);
  EXPECT_THAT(open_ids(), ElementsAre(30));
  EXPECT_THAT(sp().next_event, IsEmpty());
}

TEST_F(event_panel, queued_texts_open_last_queued_first_with_indented_paragraphs) {
  game::event_system::add_string_event("甲 乙\n丙");
  game::event_system::add_string_event("丁");
  // Both entries are the same id, because 300 stands for any queued text. The texts wait in
  // string_event_list and are taken from its newest end.
  EXPECT_THAT(sp().next_event, ElementsAre(300, 300));
  ui().creat_next_event();
  rt.frames(1);
  EXPECT_EQ(only_panel().event_info->value, "\u3000\u3000丁");
  press(only_panel().select_items.at(0));
  rt.frames(1);
  // Each line gets an indent of two full-width spaces, and the plain space inside it becomes a
  // no-break space.
  EXPECT_EQ(only_panel().event_info->value, "\u3000\u3000甲\u00a0乙\n\u3000\u3000丙");
  // Showing a text uses it up, so the list and the entries of 300 run out together.
  EXPECT_THAT(sp().string_event_list, IsEmpty());
}

TEST_F(event_panel, texts_name_the_enemy_the_power_and_the_province_and_soften_in_the_reduced_mode) {
  ui().enemy_name = "山贼";
  sp().now_zhou_name = "岚州";
  struct substitution {
    game::race r;
    int trait;
    bool cut_text;
    std::string text;
    std::string want;
  };
  const std::string killing = "你觉得#enemy_name#已经没有活着的必要了,于是你终结了#enemy_name#的生命。";
  // The race picks the word for power, and trait 2 swaps the place names. In the reduced mode the
  // killing sentence is replaced as a whole, while 饶他一命 loses just its last two characters.
  const substitution cases[] = {
      {game::race::man, 0, false, "#enemy_name#在#zhou_name#拦路(综合实力-1)", "山贼在岚州拦路(灵力-1)"},
      {game::race::sprite, 0, false, "综合实力", "妖力"},
      {game::race::ghost, 0, false, "综合实力", "阴力"},
      {game::race::god, 0, false, "综合实力", "愿力"},
      {game::race::man, 2, false, "九罗的山海司本部", "千丘的山海司分部"},
      {game::race::man, 0, false, killing, "你觉得山贼已经没有活着的必要了,于是你终结了山贼的生命。"},
      {game::race::man, 0, true, killing, "你口口了山贼"},
      {game::race::man, 0, true, "饶他一命", "饶他口口"},
  };
  for (const substitution& c : cases) {
    p().this_race = c.r;
    // A trait of 0 in the table means no trait at all, so the list is emptied and nothing carries
    // over from the row before.
    p().this_deskills = c.trait ? std::vector<int>{c.trait} : std::vector<int>{};
    ui().m->is_cut_text = c.cut_text;
    EXPECT_EQ(game::event_system::noun_replace(c.text, p(), sp()), c.want) << c.text;
  }
}

}  // namespace
