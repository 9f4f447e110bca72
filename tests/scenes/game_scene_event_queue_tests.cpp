/*
 * Checks the queue of waiting events and the message log of the game screen. The queue is served
 * from the front: an ordinary id opens a panel, while some negative codes act without one, either
 * passing on to the next entry or ending the life. The log is one growing text to which each
 * message is added with its label and colours. Its enlarged view takes that text over when it is
 * opened, so the two can differ in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/scroll_view.hpp"
#include "game_scene_fixture.hpp"
#include "world/timing_event.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using event_queue = game_scene_test::game_scene_fixture;
using message_log = game_scene_test::game_scene_fixture;

const std::string grey = "<color=#747063>";
// Holds the opening bracket too, because the colour starts before it and ends after the closing
// one.
const std::string red = "<color=#cc2828>(";

TEST_F(event_queue, skip_codes_pass_over_to_the_next_event_in_one_hand_over) {
  // Both skip codes are passed within the one call, so 12 is open without a further press.
  serve({-4, -4, 12});
  EXPECT_THAT(open_ids(), ElementsAre(12));
  EXPECT_THAT(sp().next_event, IsEmpty());

  only_panel().close_button->click();
  rt.frames(1);
  // A skip code with nothing behind it uses up the queue and opens no panel.
  serve({-4});
  EXPECT_THAT(open_ids(), IsEmpty());
  ui().creat_next_event();
  rt.frames(1);
  EXPECT_THAT(open_ids(), IsEmpty()) << "an empty queue serves nothing";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(event_queue, the_end_of_life_code_ends_the_life_and_leaves_the_rest_waiting) {
  serve({-1, 30});
  EXPECT_TRUE(seen("本次转生获得"));
  // Serving stops at the code: 30 is neither opened nor dropped.
  EXPECT_THAT(sp().next_event, ElementsAre(30));
  EXPECT_THAT(open_ids(), IsEmpty());
}

TEST_F(event_queue, a_later_panel_is_drawn_above_and_the_front_layer_stays_last) {
  // Called directly, so that two panels stand open at once without going through the queue.
  ui().creat_event(12);
  ui().creat_event(30);
  rt.frames(1);
  EXPECT_THAT(open_ids(), ElementsAre(12, 30));
  // Children are drawn in order, so a new panel has to go in below the front layer or it would
  // cover it.
  EXPECT_EQ(ui().game_plane->child(ui().game_plane->child_count() - 1)->name, "front_layer");
}

TEST_F(event_queue, removing_an_event_takes_one_waiting_copy_from_each_place) {
  // 63 stands twice here and twice among the year timers, to show that one copy goes from each
  // place and not all of them.
  sp().next_event = {63, 5, 63};
  sp().ordinary_event_pool = {70, 63};
  sp().timing_list = {std::make_shared<game::timing_event>(7, 2), std::make_shared<game::timing_event>(63, 3),
                      std::make_shared<game::timing_event>(63, 9)};
  sp().season_timing_list = {std::make_shared<game::season_timing_event>(63, 1, 2)};
  ui().remove_event(63);
  EXPECT_THAT(sp().next_event, ElementsAre(5, 63));
  EXPECT_THAT(sp().ordinary_event_pool, ElementsAre(70));
  ASSERT_EQ(sp().timing_list.size(), 2u);
  EXPECT_EQ(sp().timing_list.at(1)->timing, 9) << "the first of the two timers goes";
  EXPECT_THAT(sp().season_timing_list, IsEmpty());

  // 400 waits nowhere, and removing it leaves the queue as it was.
  ui().remove_event(400);
  EXPECT_THAT(sp().next_event, ElementsAre(5, 63));
}

TEST_F(message_log, a_line_carries_its_grey_label_and_its_effects_in_red) {
  // Moved away from 0 first, so that the 0 checked below can come from the new line alone.
  ui().small_tips_text->object().get_component_in_parent<engine::scroll_view>()->set_vertical_normalized_position(1);
  ui().update_small_tips("你杀害了悬赏你而来的斩妖卫(悬赏+5)", game::small_tips_type::character, true);
  EXPECT_EQ(ui().small_tips_text->value, grey + "【人物】</color>你杀害了悬赏你而来的斩妖卫" + red + "悬赏+5)</color>\n");
  EXPECT_EQ(ui().small_tips_text->object().get_component_in_parent<engine::scroll_view>()->vertical_normalized_position(), 0);

  struct line {
    std::string text;
    game::small_tips_type type;
    std::string want;
  };
  // Two bracketed effects in a row share one red stretch, and the brackets between them are
  // dropped: (灵力-3)(体术-2) becomes (灵力-3体术-2). Full-width brackets mark no effect. A type without a
  // label, even one outside the enum, still gets the empty grey tags.
  const line cases[] = {
      {"风平浪静", game::small_tips_type::none, grey + "</color>风平浪静\n"},
      {"失去(灵力-3)(体术-2)", game::small_tips_type::team, grey + "【门派】</color>失去" + red + "灵力-3体术-2)</color>\n"},
      {"（不变）", game::small_tips_type::map, grey + "【地图】</color>（不变）\n"},
      {"无名", static_cast<game::small_tips_type>(42), grey + "</color>无名\n"},
  };
  for (const line& c : cases) {
    // Each call adds to the text, so the line before has to be cleared for an exact comparison.
    ui().small_tips_text->value.clear();
    ui().update_small_tips(c.text, c.type, true);
    EXPECT_EQ(ui().small_tips_text->value, c.want) << c.text;
  }
}

TEST_F(message_log, every_space_of_the_log_becomes_a_no_break_space_and_a_line_may_go_on) {
  // This older text is put in directly with a plain space, to show that a new message converts the
  // whole log and not just its own part.
  ui().small_tips_text->value = "旧 行\n";
  // With false no line break follows, so 丙 lands on the same line, behind its own pair of grey
  // tags.
  ui().update_small_tips("甲 乙", game::small_tips_type::item, false);
  ui().update_small_tips("丙", game::small_tips_type::none, true);
  EXPECT_EQ(ui().small_tips_text->value,
            "旧\u00a0行\n" + grey + "【物品】</color>甲\u00a0乙" + grey + "</color>丙\n");
}

TEST_F(message_log, the_log_fills_in_the_power_name_and_the_enlarged_view_is_a_copy) {
  p().this_race = game::race::sprite;
  ui().update_small_tips("综合实力+1", game::small_tips_type::none, true);
  EXPECT_EQ(ui().small_tips_text->value, grey + "</color>妖力+1\n");

  // The button opens and closes in turn, and the text is copied on opening.
  ui().display_big_small_tips_button->click();
  EXPECT_TRUE(ui().big_small_tips_plane->active_self());
  EXPECT_EQ(ui().big_small_tips_text->value, ui().small_tips_text->value);
  ui().update_small_tips("新的一行", game::small_tips_type::none, true);
  EXPECT_EQ(ui().big_small_tips_text->value, grey + "</color>妖力+1\n") << "not until it opens again";
  ui().display_big_small_tips_button->click();
  EXPECT_FALSE(ui().big_small_tips_plane->active_self());
  ui().display_big_small_tips_button->click();
  EXPECT_EQ(ui().big_small_tips_text->value, ui().small_tips_text->value);
}

}  // namespace
