/*
 * Checks the info box that main_manager::global_info fills: the call takes a text and two numbers,
 * and the tests read back the label's alignment and value and whether the plane is active.
 */
#include <gtest/gtest.h>

#include "game_fixture.hpp"
#include "shell/main_manager.hpp"

namespace {

using engine::text_alignment;
using game::main_manager;

struct info_box : scenes_test::game_fixture {
  void SetUp() override {
    game_fixture::SetUp();
    start_game();
  }
  engine::text& label() { return manager().global_info_plane->find("global_info_text")->get_component<engine::text>().get(); }
};

TEST_F(info_box, the_two_numbers_name_one_of_nine_alignments) {
  struct placing {
    int x;
    int y;
    text_alignment expected;
  };
  // Horizontal numbers beyond -1 to 1 are tried too: 7 and -5 both land on the right, so a
  // negative number is not enough for left.
  const placing cases[] = {
      {-1, 1, text_alignment::upper_left},    {0, 1, text_alignment::upper_center},
      {1, 1, text_alignment::upper_right},    {-1, 0, text_alignment::middle_left},
      {0, 0, text_alignment::middle_center},  {1, 0, text_alignment::middle_right},
      {-1, -1, text_alignment::lower_left},   {0, -1, text_alignment::lower_center},
      {7, -1, text_alignment::lower_right},   {-5, 1, text_alignment::upper_right},
  };
  for (const auto& c : cases) {
    main_manager::global_info("灵根:金木双灵根", c.x, c.y);
    EXPECT_EQ(label().alignment, c.expected) << c.x << "," << c.y;
  }
  EXPECT_TRUE(manager().global_info_plane->active_self());
  EXPECT_EQ(label().value, "灵根:金木双灵根");
}

// The vertical 5 names no row, so the horizontal -1 beside it is dropped as well: lower_right from
// the first call stays, and only the text changes.
TEST_F(info_box, another_vertical_number_keeps_the_alignment_but_sets_the_text) {
  main_manager::global_info("寿元将尽", 1, -1);
  main_manager::global_info("寿元未尽", -1, 5);
  EXPECT_EQ(label().alignment, text_alignment::lower_right);
  EXPECT_EQ(label().value, "寿元未尽");
}

TEST_F(info_box, its_own_control_folds_it_away_and_a_later_call_opens_it_again) {
  main_manager::global_info("山海宗", 0, 0);
  click("global_info_close");
  EXPECT_FALSE(manager().global_info_plane->active_self());
  main_manager::global_info("风谷", 0, 0);
  EXPECT_TRUE(manager().global_info_plane->active_self());
}

}  // namespace
