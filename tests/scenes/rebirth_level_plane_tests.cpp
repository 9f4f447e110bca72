/*
 * Drives the title scene's rebirth-level plane with posted clicks and checks what its cards show
 * against what is stored. The fixture stores a balance and opens the plane; a test then presses a
 * card to select a level and clicks the sure button to buy it. The stored player_data record is
 * the state both sides share, so the checks on balance and level load it afresh. A test that
 * writes a level by hand opens the plane again before it reads the cards.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"

namespace {

using game::main_manager;
using game::player_data;

// The title scene with the rebirth-level plane open and a balance of fragments; the pack's
// level 3 (聚魂) has six levels to buy and a seventh that cannot be bought.
struct rebirth_level_plane : scenes_test::game_fixture {
  void SetUp() override {
    game_fixture::SetUp();
    start_game();
    set_balance(1000);
    manager().open_rebirth_level_plane(true);
  }
  // Loads, changes one field and saves, so the levels already in the record survive a change of
  // balance.
  static void set_balance(int fragments) {
    player_data record = player_data::load();
    record.soul_fragment = fragments;
    player_data::save(record);
  }
  // A card's place among the children is its level's id, so 0 to 3 reach the four cards.
  engine::game_object& card(int id) { return manager().rebirth_level_transform->child(id).get(); }
  // In the checks below child 0 holds the name, 1 the effect, 2 the level owned and 6 the level on
  // offer.
  std::string card_label(int id, int child) {
    return card(id).child(child)->get_component_in_children<engine::text>(true)->value;
  }
  // A posted click waits for a frame to handle it, hence the frame that follows.
  void press_card(int id) {
    rt.frames(1);
    rt.post_input({engine::input_event::kind::click, card(id).id()});
    rt.frames(1);
  }
  std::string price() { return manager().need_rebirth_level_soul_fragment_text->value; }
  std::string tips() { return manager().tips_text->value; }
};

TEST_F(rebirth_level_plane, shows_a_card_per_level_with_the_balance_and_the_owned_texts) {
  player_data::save_rebirth_level(1, 2);
  manager().open_rebirth_level_plane(true);
  rt.frames(1);
  EXPECT_EQ(manager().rebirth_level_transform->child_count(), 4);
  EXPECT_EQ(manager().now_rebirth_level_soul_fragment_text->value, "1000碎片");
  EXPECT_EQ(card_label(0, 0), "灵台");
  EXPECT_EQ(card_label(0, 2), "0");
  EXPECT_TRUE(card(0).child(3)->active_self());
  EXPECT_EQ(card(0).get_component<engine::image>()->sprite, manager().rebirth_level_sprites.at(0));
  EXPECT_EQ(card_label(1, 1), "慧眼识珠,转生时可择天赋5个");  // the text of the level owned
  EXPECT_FALSE(card(1).child(3)->active_self());
  EXPECT_FALSE(card(1).child(4)->active_self());
  EXPECT_EQ(card(1).get_component<engine::image>()->sprite, manager().rebirth_level_sprites.at(1));
}

// The price of 100 takes 1000 to 900. The purchase also clears the selection, so the second click
// must leave balance and level alone.
TEST_F(rebirth_level_plane, selecting_shows_the_next_level_and_buying_charges_once) {
  press_card(3);
  EXPECT_EQ(manager().now_select_rebirth_level, 3);
  EXPECT_EQ(price(), "100");
  EXPECT_EQ(card_label(3, 1), "魂火稍聚,一生终了所得灵魂碎片+5%");
  EXPECT_TRUE(card(3).child(5)->active_self());
  EXPECT_EQ(card_label(3, 6), "1");
  click("rebirth_level_sure_button");
  EXPECT_EQ(tips(), "解锁成功");
  EXPECT_EQ(player_data::load().soul_fragment, 900);
  EXPECT_EQ(player_data::load().rebirth_level_of(3), 1);
  EXPECT_EQ(price(), "0");
  EXPECT_EQ(manager().now_select_rebirth_level, main_manager::no_rebirth_level_selected);
  EXPECT_EQ(manager().now_rebirth_level_soul_fragment_text->value, "900碎片");
  click("rebirth_level_sure_button");  // unbound until a card is selected again
  EXPECT_EQ(player_data::load().soul_fragment, 900);
  EXPECT_EQ(player_data::load().rebirth_level_of(3), 1);
}

// Unlike a purchase, a refusal leaves the button working although the selection reads as empty:
// the second click buys without a new press, and 120 - 100 leaves 20.
TEST_F(rebirth_level_plane, a_short_balance_is_refused_and_a_later_press_tries_again) {
  set_balance(50);
  press_card(3);
  click("rebirth_level_sure_button");
  EXPECT_EQ(tips(), "灵魂碎片不足,可以观看广告获得额外碎片哦！");
  EXPECT_EQ(player_data::load().soul_fragment, 50);
  EXPECT_EQ(player_data::load().rebirth_level_of(3), 0);
  EXPECT_EQ(manager().now_select_rebirth_level, main_manager::no_rebirth_level_selected);
  set_balance(120);  // fragments earned meanwhile count
  click("rebirth_level_sure_button");
  EXPECT_EQ(tips(), "解锁成功");
  EXPECT_EQ(player_data::load().soul_fragment, 20);
}

TEST_F(rebirth_level_plane, the_top_level_and_a_level_not_for_sale_say_it_is_full) {
  player_data::save_rebirth_level(1, 3);
  player_data::save_rebirth_level(3, 6);
  manager().open_rebirth_level_plane(true);
  press_card(1);
  EXPECT_EQ(manager().now_select_rebirth_level, main_manager::no_rebirth_level_selected);
  EXPECT_EQ(price(), "0");
  EXPECT_TRUE(card(1).child(4)->active_self());
  click("rebirth_level_sure_button");
  EXPECT_EQ(tips(), "已经满级了");
  press_card(3);  // the seventh level has no price
  click("rebirth_level_sure_button");
  EXPECT_EQ(tips(), "已经满级了");
  EXPECT_EQ(player_data::load().soul_fragment, 1000);
}

}  // namespace
